#pragma once
#include <string>
#include <vector>
#include "engine/core/Object.h"
#include "foundation/core/MonoSingleton.h"
#include "world/map/StageJsonData.h"

namespace tov {

class CookingTable;
class GuestTable;
class ServingTable;

/// Serves the stages' layout files at run time and names the root of the stage pictures. It can
/// also lay out one stage's furniture below itself, as a preview of its layout file.
class MapManager : public MonoSingleton<MapManager> {
public:
    /// The layout of (area, stage), by the indexes the scene gives them.
    StageJsonData Load_InGame(int area, int stage);
    /// The root of the area, stage and furniture pictures.
    static std::string GetStagePath() { return "StageResources/"; }

    /// Preview: reads the layout of (`areaIndex`, `stageIndex`) into `data` (nothing more without
    /// one), clears the old preview and lays out the cooking tables, the groups and, when it stands
    /// anywhere but at (0, 0), the serving pass.
    void Load();
    /// Destroys every preview object at once.
    void Clear();
    /// A copy of the cooking table's template below the manager.
    CookingTable& MakeCookingTable();
    GuestTable& MakeGuestTable();
    ServingTable& MakeServingTable();
    /// The layouts are written by the stage generator, not by the game.
    void Save() {}
    void ChangeKey() {}

    /// The stage whose layout a preview shows.
    int areaIndex = 1;
    int stageIndex = 1;
    StageJsonData data;
    std::vector<Ref<CookingTable>> cookingTableList;
    std::vector<Ref<GuestTable>> guestTableList;
    Ref<ServingTable> servingTable;
};

}  // namespace tov
