/*
 * Drives one cell of the shop's package carousel. Set takes the last product of a group, fills the
 * cell and ends in UpdateUI, which decides from the purchase count whether the cell shows. A tap
 * goes to the offer page in PackagePanel if one is keyed by the product's name, and otherwise buys
 * on the spot.
 */
#include "commerce/shop/ShopPackageUI.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/PackagePanel.h"
#include "commerce/shop/PopupPackageUI.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/widgets/OnPointerLink.h"

namespace tov {
namespace {
// A cell shows the first three entries of its package, each a cell named entry1, entry2, ...
constexpr int kEntryCells = 3;
}  // namespace

void ShopPackageUI::Bind(const Layout& layout, const std::string& cell)
{
    titleText = layout.Get<Text>(cell + "/titleText");
    buyButton = layout.Get<Button>(cell + "/buyButton");
    priceText = layout.Get<Text>(cell + "/buyButton/label");
    saleObj = layout.Object(cell + "/saleObj");
    saleText = layout.Get<Text>(cell + "/saleObj/label");
    entries = PackageEntryCell::BindAll(layout, cell, kEntryCells);
}

bool ShopPackageUI::Set(const std::vector<PackageData>& group)
{
    // An empty group changes nothing: an earlier package, its texts and the cell's visibility stay
    // as they were.
    if (group.empty())
        return false;
    package = group.back();
    hasPackage = true;
    if (buyButton) {
        // A swipe that starts on the button still turns the carousel.
        if (buyButton->GetComponent<OnPointerLink>() == nullptr)
            buyButton->gameObject().AddComponent<OnPointerLink>();
        // Set may run again for the same cell; without the clearing, each run would add another
        // Tap to one press.
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.AddListener([this] { Tap(); });
    }
    if (saleObj)
        saleObj->SetActive(package.sale != 0);
    // A sale of 20 reads -20%.
    if (saleText && package.sale != 0)
        saleText->SetText("-" + std::to_string(package.sale) + "%");
    PackageEntryCell::ShowAll(entries, package.itemList);
    Localize();
    return UpdateUI();
}

bool ShopPackageUI::UpdateUI()
{
    // A cell that was never given a package hides itself, and the manager is not asked about an
    // empty product name.
    const bool shows = hasPackage && BMManager::Instance().GetPackageBuyCount(package.Product_Name) == 0;
    gameObject().SetActive(shows);
    return shows;
}

void ShopPackageUI::Localize()
{
    if (!hasPackage)
        return;
    if (titleText)
        titleText->SetText(Global::GetLocalData(package.nameKey));
    if (priceText)
        priceText->SetText(Global::GetLocalData("shop_buy"));
}

// The package's own offer page sells it; without one, the tap is the purchase itself.
void ShopPackageUI::Tap()
{
    if (!hasPackage)
        return;
    auto* panel = UIHandler::GetPanel<PackagePanel>();
    PopupPackageUI* page = nullptr;
    if (panel && panel->GetPackageUI(package.Product_Name, page)) {
        // The screen current at the tap is handed over as the place to return to when the offer is
        // closed.
        panel->OpenSetting(page, UIHandler::GetCurrentPanel());
        return;
    }
    BMManager& shop = BMManager::Instance();
    // The purchase is counted before its contents are paid, the same order the offer page uses.
    // The callable that GetPackageItems returns does the paying when it is run.
    shop.SetPackageBuyCount(package.Product_Name);
    shop.GetPackageItems(package, "ShopPurchase")();
}

}  // namespace tov
