/*
 * Offers one gem pack to a player short of gems. Set copies the two pack lists from the manager
 * and picks the offer, a pointer into those copies. Show then reads it to decide whether the
 * buying part appears, so Set has to come first. Buying runs the pack's grants, raises its count
 * and closes the popup, while the other button leads to the shop.
 */
#include "commerce/shop/GemLackPopup.h"
#include <string>
#include "commerce/shop/BMManager.h"
#include "commerce/shop/ShopPanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"

namespace tov {
namespace {

/// The text with every "{0}" replaced by `value`.
std::string WithValue(std::string text, const std::string& value)
{
    constexpr std::string_view kSlot = "{0}";
    // The search resumes after the inserted value, so a value that itself holds the slot is not
    // replaced again and the loop ends.
    for (size_t at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at + value.size()))
        text.replace(at, kSlot.size(), value);
    return text;
}

/// The text with each written-out "\n" made a line break, as the table stores them.
std::string WithLineBreaks(std::string text)
{
    // Two characters, a backslash and an n, become one line break, so the search goes on one place
    // further.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void GemLackPopup::Bind(const Layout& layout)
{
    CommercePopup::Bind(layout);
    infoText = layout.Get<Text>("infoText");
    shopText = layout.Get<Text>("shopButton/label");
    shopButton = layout.Get<Button>("shopButton");
    immediateObj = layout.Object("immediateObj");
    immediateTitleText = layout.Get<Text>("immediateTitleText");
    amountText = layout.Get<Text>("amountText");
    priceText = layout.Get<Text>("buyButton/label");
    buyButton = layout.Get<Button>("buyButton");
    lastOneObj = layout.Object("lastOneObj");
    lastOneText = layout.Get<Text>("lastOneObj/label");
}

void GemLackPopup::Init()
{
    CommercePopup::Init();
    if (shopButton) {
        // Clearing first keeps a second Init from stacking listeners, which would run one press
        // twice.
        shopButton->onClick.RemoveAllListeners();
        shopButton->onClick.AddListener([this] { GoToShop(); });
    }
    if (buyButton) {
        buyButton->onClick.RemoveAllListeners();
        buyButton->onClick.AddListener([this] { Buy(); });
    }
}

void GemLackPopup::Set(BMManager& bmManager)
{
    bmManger = &bmManager;
    basicGemDataList = bmManager.GetPackages(ShopType::Gem);
    doubleGemDataList = bmManager.GetPackages(ShopType::Double_Gem);
    // Replacing the lists leaves the old offer pointing at packs that are gone, so it must be
    // chosen again before anything reads it.
    Setting_UI();
}

void GemLackPopup::Setting_UI()
{
    offer = nullptr;
    offerIsDouble = false;
    if (bmManger == nullptr)
        return;
    for (const auto& group : doubleGemDataList) {
        // Just the first pack of a group is asked about: if the first group's pack is used up and
        // the second's is not, the second is offered and the search ends.
        if (!group.empty() && bmManger->CheckGemCanBuy(group.front().productId)) {
            offer = &group.front();
            offerIsDouble = true;
            break;
        }
    }
    if (offer == nullptr) {
        Log::Debug("응애");
        // The fallback takes the first basic pack without asking about a limit.
        if (!basicGemDataList.empty() && !basicGemDataList.front().empty())
            offer = &basicGemDataList.front().front();
    }
    // Without any pack in the tables there is nothing to sell here: only the way to the shop stays.
    if (immediateObj && offer == nullptr)
        immediateObj->SetActive(false);
    if (offer == nullptr)
        return;
    if (amountText)
        amountText->SetText(offer->amounts.empty() ? std::string() : std::to_string(offer->amounts.front()));
    if (priceText)
        priceText->SetText(Global::GetLocalData("shop_buy"));
    // A double pack can be bought a limited number of times: the mark says it is the last chance.
    if (lastOneObj)
        lastOneObj->SetActive(offerIsDouble);
}

void GemLackPopup::Show()
{
    const bool open = TutorialManager::Instance().IsOpenContents(ContentsIDGroup::AddGemShopBtn);
    if (shopButton)
        shopButton->gameObject().SetActive(open);
    // Open content alone is not enough: without an offer the buying part stays hidden, as
    // Setting_UI left it.
    if (immediateObj)
        immediateObj->SetActive(open && offer != nullptr);
    CommercePopup::Show();
}

void GemLackPopup::Localize()
{
    CommercePopup::Localize();
    if (infoText)
        infoText->SetText(WithLineBreaks(Global::GetLocalData("gem_lack_2")));
    if (shopText)
        shopText->SetText(Global::GetLocalData("gem_lack_3"));
    if (immediateTitleText)
        immediateTitleText->SetText(Global::GetLocalData("gem_lack_4"));
    if (lastOneText)
        lastOneText->SetText(WithValue(Global::GetLocalData("shop_5"), "1"));
    if (priceText && offer)
        priceText->SetText(Global::GetLocalData("shop_buy"));
}

void GemLackPopup::Buy()
{
    // Presses during the popup's animation are dropped.
    if (offer == nullptr || bmManger == nullptr || isAnimPlaying())
        return;
    // The offer is chosen again once the count is up, so the pack is copied before it moves.
    const PackageData bought = *offer;
    // GetPackageItems just builds the action; the trailing call runs the grants, before the
    // purchase is counted.
    bmManger->GetPackageItems(bought, "ShopPurchase")();
    bmManger->SetGemBuyCount(bought.productId);
    UIHandler::HidePopup(this);
}

void GemLackPopup::GoToShop()
{
    if (!UIHandler::CheckPanel<ShopPanel>())
        UIHandler::ShowPanel<ShopPanel>();
    // A shop that is already open is not shown again, but it still gets its scroll setting.
    if (auto* shop = UIHandler::GetPanel<ShopPanel>())
        shop->ScrollSetting();
    UIHandler::HidePopup(this);
}

}  // namespace tov
