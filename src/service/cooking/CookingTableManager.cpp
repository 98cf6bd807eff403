#include "service/cooking/CookingTableManager.h"
#include <algorithm>
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "world/map/StageJsonData.h"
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

Routine CookingTableManager::Init() { co_await NextFrame{}; }

Routine CookingTableManager::Setting(const std::vector<CookingTableJson>& _cookingTableList)
{
    stageTableCount = int(_cookingTableList.size());
    cooking = true;
    co_await NextFrame{};
}

void CookingTableManager::Stop() { cooking = false; }

Routine CookingTableManager::Over()
{
    openTableList.clear();
    stageTableCount = 0;
    cooking = false;
    co_return;
}

float CookingTableManager::GetGameGaugeValue() const
{
    const StageData& stage = StageManager::Instance().currentStageData;
    const auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    const int goal = stage.Max_FLevel * stage.Food_Num;
    if (goal <= 0)
        return 0;
    long total = 0;
    for (size_t i = 0; i < levels.size() && int(i) < stage.Food_Num; ++i)
        total += std::clamp(levels[i], 0, stage.Max_FLevel);
    return float(total) / float(goal);
}

void CookingTableManager::UpdateGameGaugeValues() const
{
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
            panel->GameGaugeUIUpdate(GetGameGaugeValue());
}

}  // namespace tov
