/*
 * Registers the service and account components under string names, in one function that has to run
 * before a layout naming one of them can be built.
 */
#include "services/ServicesComponents.h"
#include "engine/asset/Template.h"
#include "services/account/AccountPopup.h"
#include "services/account/ConfirmPopup.h"
#include "services/account/GoogleCloudPopup.h"
#include "services/account/LoadingPopup.h"
#include "services/coupon/CouponInfoPopup.h"
#include "services/coupon/CouponPopup.h"
#include "services/invite/InviteFriendPanel.h"
#include "services/promotion/CrossPromotionIcon.h"
#include "services/promotion/CrossPromotionPopup.h"
#include "services/review/ReviewPopup.h"
#include "services/settings/GameQuitPopup.h"
#include "services/settings/SettingPopup.h"
#include "services/settings/ToggleUI.h"
#include "services/update/UpdateNoticePopup.h"

namespace tov {

// Each string is the key that asset files use, and nothing checks it against the type beside it:
// renaming a class here without its assets breaks the lookup. A new component needs its include
// and a line of its own.
void RegisterServicesComponents()
{
    ComponentRegistry::Register<InviteFriendPanel>("InviteFriendPanel");
    // Its base OpeningSoonPopup has no entry, since its pure virtual TitleKey keeps it from being
    // created; only concrete popups are listed.
    ComponentRegistry::Register<AccountPopup>("AccountPopup");
    ComponentRegistry::Register<ConfirmPopup>("ConfirmPopup");
    ComponentRegistry::Register<CouponInfoPopup>("CouponInfoPopup");
    ComponentRegistry::Register<CouponPopup>("CouponPopup");
    ComponentRegistry::Register<UpdateNoticePopup>("UpdateNoticePopup");
    ComponentRegistry::Register<CrossPromotionPopup>("CrossPromotionPopup");
    ComponentRegistry::Register<CrossPromotionIcon>("CrossPromotionIcon");
    ComponentRegistry::Register<GameQuitPopup>("GameQuitPopup");
    ComponentRegistry::Register<GoogleCloudPopup>("GoogleCloudPopup");
    ComponentRegistry::Register<ReviewPopup>("ReviewPopup");
    ComponentRegistry::Register<SettingPopup>("SettingPopup");
    ComponentRegistry::Register<ToggleUI>("ToggleUI");
    ComponentRegistry::Register<LoadingPopup>("LoadingPopup");
}

}  // namespace tov
