/*
 * Offers one upgrade row for gems in a slot of its own while the player lacks the coins for it.
 * Setting takes a row and hands over to Check, which works out the gem price and decides whether
 * the slot shows. A press goes through Buy to the UpgradeManager at the price Check last stored in
 * cost. Bind has to come first, then Init, then Setting.
 */
#include "world/upgrade/ImmediatelyUpgradeUI.h"
#include <cmath>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/ui/UIHandler.h"
#include "service/cooking/CookingTableManager.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/upgrade/UpgradeUI.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "instantly_upgrade_1";
constexpr const char* kSecondsPerGem = "GEM_REDUCE_TIME";
constexpr const char* kOpenStage = "INSTANTLY_UPGRADE_OPEN";
// The slot sells only what a handful of gems buys.
constexpr int64_t kMinGems = 1, kMaxGems = 99;
// Beyond this the quotient is no price the slot would show; it stands for "too dear".
constexpr double kTooDear = 1e15;
}  // namespace

void ImmediatelyUpgradeUI::Bind(const Layout& layout)
{
    titleText = layout.Get<Text>("titleText");
    upgradeNameText = layout.Get<Text>("upgradeNameText");
    upgradeContentText = layout.Get<Text>("upgradeContentText");
    foodIcon = layout.Get<Image>("foodIcon");
    Icon_Image = layout.Get<Image>("Icon_Image");
    upgradeButton = layout.Get<Button>("upgradeButton");
    disableButton = layout.Get<Button>("disableButton");
    costText = layout.Get<Text>("upgradeButton/costText");
    diableText = layout.Get<Text>("disableButton/diableText");
}

void ImmediatelyUpgradeUI::Init()
{
    // An Idx of 0 means no row, which keeps Check from showing the slot before the first Setting.
    barData = BarUpdateData{};
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    if (disableButton) {
        disableButton->onClick.RemoveAllListeners();
        disableButton->onClick.AddListener([] { UIHandler::ShowPopup("GemLackPopup"); });
    }
}

void ImmediatelyUpgradeUI::Setting(const BarUpdateData& row)
{
    tempNull = false;
    // The staff cats' rows share one Idx, so the Order is compared too. The same row again skips
    // the refill but still gets a new price.
    if (row.Idx != barData.Idx || row.Order != barData.Order) {
        barData = row;
        UpgradeUI::Fill(row, foodIcon, Icon_Image, upgradeNameText, upgradeContentText);
        if (upgradeButton) {
            upgradeButton->onClick.RemoveAllListeners();
            upgradeButton->onClick.AddListener([this] { Buy(); });
        }
    }
    // After a purchase the manager offers the next row through here, which lets the button be
    // pressed again.
    pressed = false;
    Check();
}

// With no revenue a gem buys no time: the price is not a number the slot could ask, so it hides.
int64_t ImmediatelyUpgradeUI::GemCost(const BarUpdateData& row, double revenuePerSecond, double secondsPerGem)
{
    // Written as negations so that a NaN also ends here.
    if (!(revenuePerSecond > 0) || !(secondsPerGem > 0))
        return 0;
    // A price of 6000 at 10 coins a second is 600 seconds of income; at 60 seconds a gem that is
    // 10 gems.
    const double gems = row.Upgrade_Coin.convert_to<double>() / revenuePerSecond / secondsPerGem;
    // Bounded before the cast, because converting a double outside the int64_t range is undefined.
    // The result is far above kMaxGems, so Check hides the slot.
    if (!std::isfinite(gems) || gems >= kTooDear)
        return int64_t(kTooDear);
    // The fraction is dropped: 0.9 gems becomes 0, which is below kMinGems and hides the slot.
    return gems <= 0 ? 0 : int64_t(gems);
}

void ImmediatelyUpgradeUI::Check()
{
    const double revenue
        = CookingTableManager::HasInstance() ? CookingTableManager::Instance().GetRevenuePerSecond() : 0;
    cost = GemCost(barData, revenue, Global::GetDefineDoubleValue(kSecondsPerGem));
    const std::string price = std::to_string(cost);
    for (Text* text : {costText, diableText})
        if (text)
            text->SetText(price);
    if (disableButton)
        disableButton->gameObject().SetActive(!GameManager::CheckGem(cost));
    const bool show = !tempNull && barData.Idx != 0 && !GameManager::CheckMoney(barData.Upgrade_Coin)
        && cost >= kMinGems && cost <= kMaxGems
        && StageManager::Instance().CheckStageIdx(Global::GetDefineIntValue(kOpenStage));
    gameObject().SetActive(show);
}

void ImmediatelyUpgradeUI::TempNull()
{
    // Remembered so that a later Check cannot bring the slot back; only Setting clears it.
    tempNull = true;
    gameObject().SetActive(false);
}

void ImmediatelyUpgradeUI::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    if (barData.Idx != 0)
        UpgradeUI::Fill(barData, foodIcon, Icon_Image, upgradeNameText, upgradeContentText);
}

void ImmediatelyUpgradeUI::Buy()
{
    // A second press while the first is still being handled must not pay twice.
    if (pressed)
        return;
    pressed = true;
    if (UpgradeManager::Instance().Upgrade(barData, cost))
        UpgradeUI::PiggyGems(upgradeButton);
    else
        pressed = false;
}

}  // namespace tov
