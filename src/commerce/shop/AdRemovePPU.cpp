/*
 * Fills the ad removal page with its fixed captions and starts the gem flight after a purchase.
 * Bind remembers the gem picture, which AfterPurchase uses as the starting point of the flight.
 */
#include "commerce/shop/AdRemovePPU.h"
#include <iterator>
#include <string>
#include "commerce/shop/PackagePanel.h"
#include "commerce/shop/ShopPanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
constexpr int kGemIcons = 9;
}  // namespace

void AdRemovePPU::Bind(const Layout& layout, const std::string& page)
{
    PopupPackageUI::Bind(layout, page);
    // Without this picture in the layout the pointer stays null and AfterPurchase plays no effect.
    if (GameObject* gem = layout.Object(page + "/gemImage"))
        gemImage = &gem->transform();
}

std::vector<std::pair<std::string, std::string>> AdRemovePPU::FixedTexts() const
{
    // What the ad removal brings, one ticked line each, in the order the page lists them.
    static constexpr const char* kBenefits[] = {
        "shop_item_13",        "item_name_31",        "remove_ads_reward_2",
        "remove_ads_reward_1", "remove_ads_reward_7", "remove_ads_reward_3",
        "remove_ads_reward_5", "remove_ads_reward_6", "remove_ads_reward_8"};
    std::vector<std::pair<std::string, std::string>> texts = {{"headerText1", "item_type_5"},
                                                              {"headerText2", "remove_ads_desc"}};
    // Labels count from 1 and the array from 0: entry 0, "shop_item_13", goes to
    // "benefits/benefit1/label". A new benefit therefore needs a matching label in the layout.
    for (size_t i = 0; i < std::size(kBenefits); ++i)
        texts.emplace_back("benefits/benefit" + std::to_string(i + 1) + "/label", kBenefits[i]);
    return texts;
}

void AdRemovePPU::AfterPurchase()
{
    auto* shop = UIHandler::GetPanel<ShopPanel>();
    auto* package = UIHandler::GetPanel<PackagePanel>();
    if (shop == nullptr || package == nullptr || gemImage == nullptr)
        return;
    // The gems fly to the counter of the screen the player is back on.
    auto* main = UIHandler::GetPanel<InGamePanel>();
    // The nine icons fly to the main screen's counter only if the package panel was opened from
    // there and that counter exists; otherwise the shop picks the target itself.
    if (package->prevPanel != main || main == nullptr || main->gemRect == nullptr)
        shop->StartGemEffect(*gemImage);
    else
        shop->StartGemEffect(kGemIcons, *gemImage, *main->gemRect, true);
}

}  // namespace tov
