#include "commerce/pass/BattlePassManager.h"
#include "commerce/pass/BattlePassSaveData.h"
#include "engine/core/Log.h"
#include "foundation/data/DataTableLoad.h"

namespace tov {

void BattlePassManager::Init()
{
    passRewardDataDict.clear();
    passBonusRewardDataDict.clear();
    for (const PassRewardData& row : DataTableManager::DBLoad<PassRewardData>("AreaPassReward"))
        passRewardDataDict[row.Area].push_back(row);
    for (const auto& row : DataTableManager::DBLoad<PassBonusRewardData>("AreaPassBonusReward"))
        passBonusRewardDataDict.try_emplace(row.Area, row);
    // The pass screen shows one reward per stage: an area with another count would show the wrong
    // stage's gems, so it is named here rather than found by a player.
    for (const auto& [area, rows] : passRewardDataDict) {
        if (int(rows.size()) != BattlePassData::stagesPerArea)
            Log::Error("the table AreaPassReward has {} rows for area {} instead of {}", rows.size(), area,
                       BattlePassData::stagesPerArea);
        if (!passBonusRewardDataDict.contains(area))
            Log::Error("the table AreaPassBonusReward has no row for area {}", area);
    }
}

const PassRewardData* BattlePassManager::GetPassRewardData(int areaIndex, int index) const
{
    const auto it = passRewardDataDict.find(areaIndex);
    if (it == passRewardDataDict.end() || index < 0 || index >= int(it->second.size()))
        return nullptr;
    return &it->second[size_t(index)];
}

const PassBonusRewardData* BattlePassManager::GetPassBonusRewardData(int areaIndex) const
{
    const auto it = passBonusRewardDataDict.find(areaIndex);
    return it == passBonusRewardDataDict.end() ? nullptr : &it->second;
}

}  // namespace tov
