#include "service/cooking/CookingTableManager.h"
#include <algorithm>
#include "foundation/save/DataManager.h"
#include "service/cooking/CookingTable.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
// A stage is reckoned to earn half of what its open spots could cook without a pause. The cats'
// costume profit multiplies it too once costumed cats serve (1 while none does).
constexpr double kServingShare = 0.5;
}  // namespace

bool CookingTableManager::IsStageComplete() const
{
    const StageData& stage = StageManager::Instance().currentStageData;
    const auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    if (stage.Food_Num <= 0 || int(levels.size()) < stage.Food_Num)
        return false;
    return std::all_of(levels.begin(), levels.begin() + stage.Food_Num,
                       [&](int level) { return level >= stage.Max_FLevel; });
}

void CookingTableManager::SetOpenTable(CookingTable& _cookingTable)
{
    openTableList.emplace_back(_cookingTable);
}

int CookingTableManager::GetOpenTableCount() const { return int(openTableList.size()); }

double CookingTableManager::GetRevenuePerSecond() const
{
    double total = 0;
    for (const Ref<CookingTable>& table : openTableList)
        if (table)
            total += table->GetRevenuePerSecond();
    return total * kServingShare;
}

Routine CookingTableManager::Over()
{
    openTableList.clear();
    co_return;
}

}  // namespace tov
