#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tov {

class Stage;
struct StageFileJson;

/// Builds a stage's own scene from its stage file: the waypoints under `WayRoot`, the scenery that
/// stands on the floor under `PropRoot`, the floors, walls and flat decor under "RoomRoot", the
/// day-light zones, the tutorial's caption and the next table's preview, and the stage's spots,
/// camera marker and tutorial values. Spots name waypoints by position; a spot that names none is a
/// content error and stays empty.
class StageFileLoader {
public:
    /// Reads the stage file of (area, stage) into the stage. False, with the errors logged, when
    /// the file cannot be read; the stage then stays empty but whole.
    static bool Load(Stage& stage, int areaIndex, int stageIndex);
    /// Fills the stage from a read file; gives the content errors found (already logged).
    static std::vector<std::string> Build(Stage& stage, const StageFileJson& file, const std::string& name);

    /// A tile record lays at most this many tiles (a stage's floor takes a few dozen); one that asks
    /// for more is a content error and lays none, rather than filling the memory.
    static constexpr int64_t maxTilesPerRecord = 10000;
    /// Names of the objects made below the stage beside its roots.
    static constexpr const char* roomRootName = "RoomRoot";
    static constexpr const char* dayLightRootName = "DayLightRoot";
    static constexpr const char* guidePointName = "GuidePoint";
    static constexpr const char* cookingTablePreviewPointName = "CookingTablePreviewPoint";
    /// The tutorial's caption and the next table's preview, placed at those points.
    static constexpr const char* guideTemplate = "templates/world/StageGuide";
    static constexpr const char* previewTemplate = "templates/world/CookingTablePreview";
};

}  // namespace tov
