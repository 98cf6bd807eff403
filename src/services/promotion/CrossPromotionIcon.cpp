/*
 * Prepares the promotion icon from CrossPromotion's constants and the device's language.
 * CrossPromotionIcon_Setting looks up the parts with Resolve, lets Init decide on visibility, then
 * requests the picture and ties the press to CrossPromotionPopup. A part that was not found is
 * skipped, so the button can work without a picture.
 */
#include "services/promotion/CrossPromotionIcon.h"
#include <algorithm>
#include <array>
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedObject.h"
#include "foundation/ui/UIHandler.h"
#include "services/promotion/CrossPromotion.h"
#include "services/promotion/CrossPromotionPopup.h"

namespace tov {
namespace {
constexpr std::array kPromotedLanguages{SystemLanguage::Japanese, SystemLanguage::Korean,
                                        SystemLanguage::ChineseTraditional};
}  // namespace

void CrossPromotionIcon::Resolve()
{
    // The button alone marks the lookup as done; while it is missing, each call searches again.
    if (iconButton)
        return;
    iconButton = GetComponent<Button>();
    if (GameObject* icon = FindNamedBelow(gameObject(), "icon", "promotion icon's picture"))
        iconImage = icon->GetComponent<Image>();
}

void CrossPromotionIcon::Init()
{
    // A Korean device with a non-empty picture address shows the icon; an English one hides it
    // even if the address exists.
    const bool promoted = std::ranges::find(kPromotedLanguages, CrossPromotion::DeviceLanguage()) !=
                          kPromotedLanguages.end();
    gameObject().SetActive(promoted && !CrossPromotion::PictureAddress(CrossPromotion::iconPath).empty());
}

void CrossPromotionIcon::CrossPromotionIcon_Setting()
{
    Resolve();
    Init();
    const std::string address = CrossPromotion::PictureAddress(CrossPromotion::iconPath);
    if (iconImage && !address.empty())
        UIHandler::Instance().GetPromotionImage(iconImage, address, CrossPromotion::iconSize,
                                                CrossPromotion::iconSize);
    if (iconButton) {
        // Clearing first keeps a repeated set-up from handling one press twice.
        iconButton->onClick.RemoveAllListeners();
        iconButton->onClick.AddListener([] { UIHandler::ShowPopup<CrossPromotionPopup>(); });
    }
}

}  // namespace tov
