#include "world/stage/StageManager.h"
#include "foundation/save/DataManager.h"

namespace tov {

// The position lives in the save record, which advancing a stage writes.
int StageManager::CurrentArea() { return DataManager::GetSaveData().gameSaveData.Area; }
int StageManager::CurrentStage() { return DataManager::GetSaveData().gameSaveData.Stage; }

bool StageManager::CheckStage(int areaCount, int stageCount) const
{
    return CurrentArea() == areaCount && CurrentStage() == stageCount;
}

bool StageManager::CheckMoreStage(int areaCount, int stageCount) const
{
    const int area = CurrentArea();
    return area > areaCount || (area == areaCount && CurrentStage() >= stageCount);
}

bool StageManager::CheckLessStage(int areaCount, int stageCount) const
{
    return CurrentArea() <= areaCount && CurrentStage() <= stageCount;
}

}  // namespace tov
