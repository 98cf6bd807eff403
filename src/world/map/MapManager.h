#pragma once
#include <string>
#include "foundation/core/MonoSingleton.h"
#include "world/map/StageJsonData.h"

namespace tov {

/// Serves the stages' layout files at run time and names the root of the stage pictures.
class MapManager : public MonoSingleton<MapManager> {
public:
    /// The layout of (area, stage), by the indexes the scene gives them.
    StageJsonData Load_InGame(int area, int stage);
    /// The root of the area, stage and furniture pictures.
    static std::string GetStagePath() { return "StageResources/"; }

    /// The stage whose layout a preview shows.
    int areaIndex = 1;
    int stageIndex = 1;
    StageJsonData data;
};

}  // namespace tov
