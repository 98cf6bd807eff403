/*
 * Keeps the claimed gifts of each area's pass and works out whether one is still waiting. The
 * check over all areas takes the player's position from StageManager and uses the single-area
 * check for either track.
 */
#include "commerce/pass/BattlePassSaveData.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "world/stage/StageManager.h"

namespace tov {

BattlePassData& BattlePassSaveData::GetBattlePassData(int areaIndex)
{
    // An area number below 1 is the first area's record rather than one before the list.
    const auto wanted = size_t(std::max(areaIndex, 1));
    // Growing may move the records, so a reference from an earlier call must not be kept.
    if (battlePassDataList.size() < wanted)
        battlePassDataList.resize(wanted);
    return battlePassDataList[wanted - 1];
}

bool BattlePassSaveData::CanReceiveAnyGift(int areaIndex, int progress, bool normal)
{
    const BattlePassData& area = GetBattlePassData(areaIndex);
    if (progress <= 0)
        return false;
    const std::vector<bool>& received =
        normal ? area.isNormalGiftReceivedDataList : area.isPassGiftReceivedDataList;
    // With progress 3 only the first three flags are looked at; the cap keeps a larger progress
    // inside the list.
    const auto reached = std::min(size_t(progress), received.size());
    return std::any_of(received.begin(), received.begin() + ptrdiff_t(reached), [](bool r) { return !r; });
}

bool BattlePassSaveData::CanReceiveAnyGift()
{
    const StageManager& stages = StageManager::Instance();
    const int current = stages.currentAreaCount;
    if (current == 0) {
        Log::Error("데이터 초기화 전 실행");
        return false;
    }
    const auto progress = [&](int area) {
        // Areas before the current one count as finished, with all 7 stages reached.
        return area < current ? BattlePassData::stagesPerArea : stages.currentStageCount;
    };
    for (int area = 1; area <= current; ++area)
        if (CanReceiveAnyGift(area, progress(area), true))
            return true;
    for (int area = 1; area <= current; ++area)
        if (IsPassPurchased(area) && CanReceiveAnyGift(area, progress(area), false))
            return true;
    return false;
}

}  // namespace tov
