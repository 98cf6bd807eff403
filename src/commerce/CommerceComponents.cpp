#include "commerce/CommerceComponents.h"
#include "engine/asset/Template.h"
#include "commerce/challenge/ChallengeInGameButton.h"
#include "commerce/offline/OfflinePopup.h"
#include "commerce/relay/RelayRewardInGameUI.h"
#include "commerce/shop/InGameGachaUI.h"
#include "commerce/shop/ItemInfoPopup.h"
#include "commerce/shop/PackagePanel.h"

namespace tov {

void RegisterCommerceComponents()
{
    ComponentRegistry::Register<PackagePanel>("PackagePanel");
    ComponentRegistry::Register<OfflinePopup>("OfflinePopup");
    ComponentRegistry::Register<ItemInfoPopup>("ItemInfoPopup");
    ComponentRegistry::Register<InGameGachaUI>("InGameGachaUI");
    ComponentRegistry::Register<RelayRewardInGameUI>("RelayRewardInGameUI");
    ComponentRegistry::Register<ChallengeInGameButton>("ChallengeInGameButton");
}

}  // namespace tov
