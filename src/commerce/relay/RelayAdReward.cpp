/*
 * Opens the ad relay by comparing the player's stage with a defined value.
 */
#include "commerce/relay/RelayAdReward.h"
#include "foundation/data/Global.h"
#include "world/stage/StageManager.h"

namespace tov {

bool RelayAdReward::IsOpenContents() const
{
    return StageManager::Instance().CheckStageIdx(Global::GetDefineIntValue("RELAY_AD_REWARD_OPEN"));
}

}  // namespace tov
