/*
 * Sells one gem pack in the shop, either as its basic product or as its double offer. Set stores a
 * copy of each group's first product; current picks between them each time it is asked, so the
 * choice follows the purchase count. UpdateGemUI draws that choice and Buy sells it, both through
 * current, which keeps the offer on screen and the product sold under the same rule.
 */
#include "commerce/shop/ShopGemUI.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/ShopPanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
// A purchase sends this many gem icons from the cell to the shop's counter.
constexpr int kPurchaseIcons = 9;

// Gives the product's first amount as text, or an empty text when it lists none.
std::string FirstAmount(const PackageData& product)
{
    return product.amounts.empty() ? std::string() : std::to_string(product.amounts.front());
}
}  // namespace

void ShopGemUI::Bind(const Layout& layout, const std::string& cell)
{
    nameText = layout.Get<Text>(cell + "/nameText");
    amountText = layout.Get<Text>(cell + "/amountText");
    buyButton = layout.Get<Button>(cell + "/buyButton");
    priceText = layout.Get<Text>(cell + "/buyButton/label");
    doubleObj = layout.Object(cell + "/doubleObj");
    doubleAmountText = layout.Get<Text>(cell + "/doubleObj/doubleAmountText");
    lastOneObj = layout.Object(cell + "/lastOneObj");
    lastOneText = layout.Get<Text>(cell + "/lastOneObj/label");
    saleObj = layout.Object(cell + "/saleObj");
    saleText = layout.Get<Text>(cell + "/saleObj/label");
    if (buyButton)
        buyButton->onClick.AddListener([this] { Buy(); });
}

void ShopGemUI::Set(const std::vector<PackageData>& basic, const std::vector<PackageData>& doubled)
{
    // An empty group clears the stored product, so a repeated Set leaves nothing from the earlier
    // one.
    basicData = basic.empty() ? std::nullopt : std::optional(basic.front());
    doubleData = doubled.empty() ? std::nullopt : std::optional(doubled.front());
    UpdateGemUI();
    Localize();
}

// The double offer wins while the shop manager still allows its purchase; after that the basic
// product follows. The pointer leads into this cell's own optionals, so it must not be kept across
// a Set.
const PackageData* ShopGemUI::current() const
{
    if (doubleData && BMManager::Instance().CheckGemCanBuy(doubleData->productId))
        return &*doubleData;
    return basicData ? &*basicData : nullptr;
}

void ShopGemUI::UpdateGemUI()
{
    const PackageData* product = current();
    if (product == nullptr)
        return;
    // Comparing addresses is enough, because current returns a pointer to one of the two stored
    // products.
    const bool doubled = doubleData && product == &*doubleData;
    if (nameText)
        nameText->SetText(Global::GetLocalData(product->nameKey));
    // The basic amount stays here even during the double offer, whose own amount goes into
    // doubleAmountText below.
    if (amountText && basicData)
        amountText->SetText(FirstAmount(*basicData));
    if (priceText)
        priceText->SetText(Global::GetLocalData("shop_buy"));
    if (saleObj)
        saleObj->SetActive(product->sale != 0);
    // A sale of 30 reads 30% in small type with Off on the line under it; at 0 the badge is hidden
    // and its text left alone.
    if (saleText && product->sale != 0)
        saleText->SetText("<size=22>" + std::to_string(product->sale) + "%</size>\nOff");
    if (doubleObj)
        doubleObj->SetActive(doubled);
    if (doubleAmountText && doubled)
        doubleAmountText->SetText(FirstAmount(*doubleData));
    if (lastOneObj)
        lastOneObj->SetActive(doubled);
}

void ShopGemUI::Localize()
{
    if (lastOneText) {
        std::string text = Global::GetLocalData("shop_5");
        // The mark is three characters long and its first occurrence becomes 1, so "Last {0}"
        // reads "Last 1". A text without the mark is shown as it is.
        if (const size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, "1");
        lastOneText->SetText(text);
    }
    if (basicData && doubleData)
        UpdateGemUI();
}

// The purchase counts first, so the cell already offers the next product when the gems land.
void ShopGemUI::Buy()
{
    const PackageData* chosen = current();
    if (chosen == nullptr)
        return;
    // The copy fixes what is paid: once the purchase is counted, current may already answer with
    // the other product.
    const PackageData bought = *chosen;
    BMManager& shop = BMManager::Instance();
    shop.SetGemBuyCount(bought.productId);
    if (auto* panel = UIHandler::GetPanel<ShopPanel>(); panel && panel->gemTr)
        panel->StartGemEffect(kPurchaseIcons, transform(), *panel->gemTr, true);
    // GetPackageItems returns a callable, and the last pair of parentheses runs it; without them
    // nothing would be paid out.
    shop.GetPackageItems(bought, "ShopPurchase")();
}

}  // namespace tov
