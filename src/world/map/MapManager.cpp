#include "world/map/MapManager.h"
#include "world/map/MapSaverUtility.h"

namespace tov {

StageJsonData MapManager::Load_InGame(int area, int stage)
{
    return MapSaverUtility::LoadMap(area, stage);
}

}  // namespace tov
