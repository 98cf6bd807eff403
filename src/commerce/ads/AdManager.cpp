#include "commerce/ads/AdManager.h"
#include "engine/core/Log.h"
#include "foundation/save/DataManager.h"

namespace tov {

void AdManager::ShowReward(std::string_view placement, std::function<void()> callback, bool offerPackage)
{
    if (DataManager::GetSaveData().bmSaveData.shop.adRemoveUser) {
        if (callback)
            callback();
        return;
    }
    // Without an ad to show nothing is paid: a reward is earned only by a completed ad.
    Log::Info("AdManager: no rewarded ad to show for {}", placement);
}

}  // namespace tov
