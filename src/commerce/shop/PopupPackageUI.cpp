#include "commerce/shop/PopupPackageUI.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/PackagePanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
// The most entries a page has room for, each a cell named entry1, entry2, ...
constexpr int kEntryCells = 3;
}  // namespace

void PopupPackageUI::Bind(const Layout& layout, const std::string& page)
{
    titleText = layout.Get<Text>(page + "/titleText");
    buyButton = layout.Get<Button>(page + "/buyButton");
    priceText = layout.Get<Text>(page + "/buyButton/label");
    if (buyButton)
        buyButton->onClick.AddListener([this] { Buy(); });
    entries = PackageEntryCell::BindAll(layout, page, kEntryCells);
    fixedTexts.clear();
    for (const auto& [name, key] : FixedTexts())
        fixedTexts.emplace_back(layout.Get<Text>(page + "/" + name), key);
}

void PopupPackageUI::Set(const std::vector<PackageData>& group)
{
    package = group;
    product = group.empty() ? std::string() : group.front().Product_Name;
    const std::vector<PackageData::PackageItem> none;
    PackageEntryCell::ShowAll(entries, group.empty() ? none : group.front().itemList);
    Localize();
}

void PopupPackageUI::Localize()
{
    if (titleText && !package.empty())
        titleText->SetText(Global::GetLocalData(package.front().nameKey));
    if (priceText)
        priceText->SetText(Global::GetLocalData("shop_buy"));
    for (const auto& [text, key] : fixedTexts)
        if (text)
            text->SetText(Global::GetLocalData(key));
}

// Buying leaves the panel for the screen it was opened over and counts the package as bought; then
// its contents are paid.
void PopupPackageUI::Buy()
{
    if (package.empty())
        return;
    const PackageData bought = package.front();
    if (auto* panel = UIHandler::GetPanel<PackagePanel>())
        panel->OffPackagePopup();
    BMManager& shop = BMManager::Instance();
    shop.SetPackageBuyCount(bought.Product_Name);
    AfterPurchase();
    shop.GetPackageItems(bought, "ShopPurchase")();
}

}  // namespace tov
