#pragma once
#include <string>
#include <vector>

namespace tov {

struct StageData;
struct StageJsonData;
struct StageFileJson;

/// Proves that a stage's files make a playable stage: both read cleanly; they agree with the
/// stage's row (dishes, cooking spots, the pass on pass and drive-through stages, cars only on
/// drive-through stages); every picture they name exists; every seat, order seat, counter, cooking
/// spot and pass spot stands on a waypoint; and every such place is reachable within the path
/// search's cap: guests' places from the start block (and the end block from theirs), the cats'
/// places from the standing spots of the cats that work there.
class StageContentCheck {
public:
    /// Every stage of the rows, and every stage file that no row names. Empty when all is well.
    /// Without `paths`, the walks between places are taken as given (the slow part of the check).
    static std::vector<std::string> CheckAll(const std::vector<StageData>& rows, bool paths = true);
    /// One stage's packaged files against its row.
    static std::vector<std::string> CheckStage(const StageData& row, bool paths = true);
    /// One stage from records already read; `name` starts each error line.
    static std::vector<std::string> Check(const StageData& row, const StageJsonData& layout,
                                          const StageFileJson& file, const std::string& name, bool paths = true);
    /// Makes the stages part of the start-up content check, against the "Stage" rows it checks.
    static void RegisterWithContentCheck();
    static constexpr const char* checkName = "stages";
};

}  // namespace tov
