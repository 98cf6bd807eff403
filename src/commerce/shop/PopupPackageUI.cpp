#include "commerce/shop/PopupPackageUI.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/ItemType.h"
#include "commerce/shop/PackagePanel.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {
// The most entries a page has room for, each a cell named entry1, entry2, ...
constexpr int kEntryCells = 3;
constexpr const char* kCostumeMark = "icons/costume";
}  // namespace

void PopupPackageUI::Bind(const Layout& layout, const std::string& page)
{
    titleText = layout.Get<Text>(page + "/titleText");
    buyButton = layout.Get<Button>(page + "/buyButton");
    priceText = layout.Get<Text>(page + "/buyButton/label");
    if (buyButton)
        buyButton->onClick.AddListener([this] { Buy(); });
    for (int i = 1; i <= kEntryCells; ++i) {
        const std::string cell = page + "/entries/entry" + std::to_string(i);
        Entry e;
        e.object = layout.Object(cell);
        e.icon = layout.Get<Image>(cell + "/icon");
        e.amount = layout.Get<Text>(cell + "/amount");
        entries.push_back(e);
    }
    fixedTexts.clear();
    for (const auto& [name, key] : FixedTexts())
        fixedTexts.emplace_back(layout.Get<Text>(page + "/" + name), key);
}

void PopupPackageUI::Set(const std::vector<PackageData>& group)
{
    package = group;
    product = group.empty() ? std::string() : group.front().Product_Name;
    const std::vector<PackageData::PackageItem> none;
    const auto& items = group.empty() ? none : group.front().itemList;
    for (size_t i = 0; i < entries.size(); ++i) {
        Entry& e = entries[i];
        const bool used = i < items.size();
        if (e.object)
            e.object->SetActive(used);
        if (!used)
            continue;
        const PackageData::PackageItem& item = items[i];
        if (e.icon) {
            // A costume whose picture is not drawn yet shows the costume mark; an item's picture is
            // always drawn, and a missing one is reported.
            BMManager& shop = BMManager::Instance();
            const std::string icon = shop.GetItemImage(item);
            const bool costume = shop.GetItemData(item.item) == nullptr;
            e.icon->SetSprite(costume && !Resources::HasSprite(icon) ? std::string(kCostumeMark) : icon);
        }
        // A lasting reward is had once: it shows no count. A costume entry's amount is its id.
        const bool counted = ItemType(item.item) == ItemType::Gem || ItemType(item.item) == ItemType::Gold ||
                             ItemType(item.item) == ItemType::BasicBox ||
                             ItemType(item.item) == ItemType::SpecialBox ||
                             ItemType(item.item) == ItemType::LuxuryBox;
        if (e.amount)
            e.amount->SetText(counted ? "x" + SUtil::GetGemText(item.amount) : std::string());
    }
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
