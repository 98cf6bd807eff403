/*
 * Ties each commerce component type to a string in ComponentRegistry, so that a template read from
 * an asset file can ask for the component by name. RegisterCommerceComponents is a flat run of
 * Register calls and keeps no state of its own. It has to run before an asset that names one of
 * these components is built. A new component needs its header, its type and its string added here.
 */
#include "commerce/CommerceComponents.h"
#include "engine/asset/Template.h"
#include "commerce/attendance/AttendanceCheckPanel.h"
#include "commerce/attendance/AttendanceNoticePopup.h"
#include "commerce/challenge/ChallengeInGameButton.h"
#include "commerce/challenge/ChallengePanel.h"
#include "commerce/challenge/ChallengeRewardPopup.h"
#include "commerce/challenge/ChallengeStartPanel.h"
#include "commerce/offline/OfflinePopup.h"
#include "commerce/pass/WorldBattlePassPanel.h"
#include "commerce/pass/WorldBattlePassPopup.h"
#include "commerce/pass/WorldBattlePassRewardPopup.h"
#include "commerce/relay/RelayAdRewardPanel.h"
#include "commerce/relay/RelayAdRewardPopup.h"
#include "commerce/relay/RelayRewardInGameUI.h"
#include "commerce/shop/AdRemovePPU.h"
#include "commerce/shop/DoubleCoinPPU.h"
#include "commerce/shop/DoubleCoinSPU.h"
#include "commerce/shop/GachaPanel.h"
#include "commerce/shop/GemBoxPopup.h"
#include "commerce/shop/GemLackPopup.h"
#include "commerce/shop/InGameGachaUI.h"
#include "commerce/shop/ItemInfoPopup.h"
#include "commerce/shop/PackagePanel.h"
#include "commerce/shop/PiggyBankPopup.h"
#include "commerce/shop/PopupPackageUI.h"
#include "commerce/shop/RewardBoxPopup.h"
#include "commerce/shop/RewardPanel.h"
#include "commerce/shop/ShopGemUI.h"
#include "commerce/shop/ShopPackageUI.h"
#include "commerce/shop/ShopPanel.h"
#include "commerce/shop/SpecialSalesPPU.h"
#include "commerce/shop/SpecialSalesSPU.h"
#include "commerce/shop/StarterPPU.h"
#include "commerce/shop/StarterSPU.h"
#include "commerce/shop/TempIAPCat.h"
#include "commerce/shop/TempIAPCatPopup.h"

namespace tov {

// Type and string are given apart and the compiler checks only the type: a misspelt string still
// builds, but an asset that names the class then finds no entry. Renaming a class therefore means
// changing the string and the asset files together. CommercePanel and CommercePopup have no line,
// because their pure virtual TitleKey keeps them from being made on their own.
void RegisterCommerceComponents()
{
    // The panels, in alphabetical order; no call uses the result of another.
    ComponentRegistry::Register<AttendanceCheckPanel>("AttendanceCheckPanel");
    ComponentRegistry::Register<ChallengePanel>("ChallengePanel");
    ComponentRegistry::Register<ChallengeStartPanel>("ChallengeStartPanel");
    ComponentRegistry::Register<GachaPanel>("GachaPanel");
    ComponentRegistry::Register<PackagePanel>("PackagePanel");
    ComponentRegistry::Register<RelayAdRewardPanel>("RelayAdRewardPanel");
    ComponentRegistry::Register<RewardPanel>("RewardPanel");
    ComponentRegistry::Register<ShopPanel>("ShopPanel");
    ComponentRegistry::Register<WorldBattlePassPanel>("WorldBattlePassPanel");
    // The popups, again in alphabetical order.
    ComponentRegistry::Register<AttendanceNoticePopup>("AttendanceNoticePopup");
    ComponentRegistry::Register<ChallengeRewardPopup>("ChallengeRewardPopup");
    ComponentRegistry::Register<GemBoxPopup>("GemBoxPopup");
    ComponentRegistry::Register<GemLackPopup>("GemLackPopup");
    ComponentRegistry::Register<ItemInfoPopup>("ItemInfoPopup");
    ComponentRegistry::Register<OfflinePopup>("OfflinePopup");
    ComponentRegistry::Register<PiggyBankPopup>("PiggyBankPopup");
    ComponentRegistry::Register<RelayAdRewardPopup>("RelayAdRewardPopup");
    ComponentRegistry::Register<RewardBoxPopup>("RewardBoxPopup");
    ComponentRegistry::Register<TempIAPCatPopup>("TempIAPCatPopup");
    ComponentRegistry::Register<WorldBattlePassPopup>("WorldBattlePassPopup");
    ComponentRegistry::Register<WorldBattlePassRewardPopup>("WorldBattlePassRewardPopup");
    // From here on the class names end in neither Panel nor Popup. Starter, DoubleCoin and
    // SpecialSales exist both as a PPU and as an SPU; these are separate types, so each needs its
    // own line.
    ComponentRegistry::Register<PopupPackageUI>("PopupPackageUI");
    ComponentRegistry::Register<StarterPPU>("StarterPPU");
    ComponentRegistry::Register<DoubleCoinPPU>("DoubleCoinPPU");
    ComponentRegistry::Register<AdRemovePPU>("AdRemovePPU");
    ComponentRegistry::Register<SpecialSalesPPU>("SpecialSalesPPU");
    ComponentRegistry::Register<ShopGemUI>("ShopGemUI");
    ComponentRegistry::Register<ShopPackageUI>("ShopPackageUI");
    ComponentRegistry::Register<StarterSPU>("StarterSPU");
    ComponentRegistry::Register<DoubleCoinSPU>("DoubleCoinSPU");
    ComponentRegistry::Register<SpecialSalesSPU>("SpecialSalesSPU");
    ComponentRegistry::Register<InGameGachaUI>("InGameGachaUI");
    ComponentRegistry::Register<RelayRewardInGameUI>("RelayRewardInGameUI");
    ComponentRegistry::Register<ChallengeInGameButton>("ChallengeInGameButton");
    ComponentRegistry::Register<TempIAPCat>("TempIAPCat");
}

}  // namespace tov
