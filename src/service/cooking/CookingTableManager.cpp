#include "service/cooking/CookingTableManager.h"
#include <algorithm>
#include "foundation/save/DataManager.h"
#include "world/stage/StageManager.h"

namespace tov {

bool CookingTableManager::IsStageComplete() const
{
    const StageData& stage = StageManager::Instance().currentStageData;
    const auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    if (stage.Food_Num <= 0 || int(levels.size()) < stage.Food_Num)
        return false;
    return std::all_of(levels.begin(), levels.begin() + stage.Food_Num,
                       [&](int level) { return level >= stage.Max_FLevel; });
}

// The kitchen's tables are not placed on the stages yet, so no table is open and none earns.
double CookingTableManager::GetRevenuePerSecond() const { return 0; }

}  // namespace tov
