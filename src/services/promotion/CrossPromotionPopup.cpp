/*
 * Presents one of two store apps, chosen by the device's language, and reports how the player
 * responds. CrossPromotionPopup_Set keeps the chosen id in promotionAppId; Show reports it as an
 * impression, and Install reports it as a click and opens its store page. The set-up therefore has
 * to come after Bind, which finds the picture and button, and before the first Show, which would
 * otherwise report an empty id.
 */
#include "services/promotion/CrossPromotionPopup.h"
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/ui/UIHandler.h"
#include "platform/Account.h"
#include "platform/Platform.h"
#include "services/analytics/AppsFlyerLogger.h"
#include "services/device/ShareSystem.h"
#include "services/promotion/CrossPromotion.h"

namespace tov {
namespace {
constexpr std::string_view kTitleKey = "CrossPromotion_1";
constexpr std::string_view kDescriptionKey = "CrossPromotion_3";
constexpr std::string_view kInstallKey = "CrossPromotion_2";
}  // namespace

void CrossPromotionPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    descText = layout.Get<Text>("descText");
    promotionImage = layout.Get<Image>("picture/promotionImage");
    installButton = layout.Get<Button>("installButton");
    installText = layout.Get<Text>("installButton/label");
}

void CrossPromotionPopup::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    if (descText)
        descText->SetText(Global::GetLocalData(kDescriptionKey));
    if (installText)
        installText->SetText(Global::GetLocalData(kInstallKey));
}

void CrossPromotionPopup::CrossPromotionPopup_Set()
{
    // A Japanese device gets lindetAppId with lindetPopupPath; any other, such as a Korean one,
    // gets appId with popupPath. Both picks hang on this one flag, so the button leads to the same
    // app the picture shows.
    const bool lindet = CrossPromotion::DeviceLanguage() == SystemLanguage::Japanese;
    promotionAppId = std::string(lindet ? CrossPromotion::lindetAppId : CrossPromotion::appId);
    const std::string address =
        CrossPromotion::PictureAddress(lindet ? CrossPromotion::lindetPopupPath : CrossPromotion::popupPath);
    // With no content server the address is empty and no picture is requested; the button below is
    // still wired.
    if (promotionImage && !address.empty())
        UIHandler::Instance().GetPromotionImage(promotionImage, address, CrossPromotion::popupWidth,
                                                CrossPromotion::popupHeight);
    if (installButton) {
        installButton->onClick.RemoveAllListeners();
        installButton->onClick.AddListener([this] { Install(); });
    }
}

void CrossPromotionPopup::Show()
{
    UIPopup::Show();
    AppsFlyerLogger::Instance().LogEvent(
        "CrossPromotionImpression",
        {"promoted_app", promotionAppId, "campaign", std::string(CrossPromotion::campaignName)});
}

void CrossPromotionPopup::Install()
{
    Log::Debug("the attribution service is {}", AppsFlyerLogger::IsInit() ? "there" : "missing");
    // Reported before the store check, so presses that end in the notice below are counted too.
    AppsFlyerLogger::Instance().LogEvent("CrossPromotionClick",
                                         {"promoted_app", promotionAppId, "campaign",
                                          std::string(CrossPromotion::campaignName), "af_sub1", "val",
                                          "custom_param", "val2"});
    IAccount* account = Platform::Get().account;
    // Both a platform without an account service and one whose service is unavailable end in the
    // notice.
    if (account == nullptr || !account->Available()) {
        GuideMessage::Show(ShareSystem::noticeHeight, Global::GetLocalData(CrossPromotion::storeMissingKey));
        return;
    }
    account->OpenStorePage(promotionAppId);
}

}  // namespace tov
