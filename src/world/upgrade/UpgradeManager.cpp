#include "world/upgrade/UpgradeManager.h"
#include <algorithm>
#include "foundation/save/DataManager.h"

namespace tov {

Routine UpgradeManager::Init() { co_await NextFrame{}; }

Routine UpgradeManager::Setting()
{
    replayedCount = 0;
    co_await NextFrame{};
}

Routine UpgradeManager::LoadSaveData()
{
    const auto& bought = DataManager::GetSaveData().gameSaveData.myPantrelCompleteList;
    replayedCount = int(std::ranges::count(bought, true));
    co_return;
}

Routine UpgradeManager::Over()
{
    replayedCount = 0;
    co_await NextFrame{};
}

// The stage's rows come with the upgrade list; until then none is left to take.
void UpgradeManager::DisableUpgrade(int) {}

bool UpgradeManager::RemainUpgrade() const { return false; }

}  // namespace tov
