/*
 * Shows the challenge's counters and timer, which other code pushes in through the update methods.
 * Bind finds the widgets and must come before Init, which wires the gem shop button, and before
 * Show, which fills the money counter from the save. Each widget is optional, and the methods do
 * nothing for one that is missing.
 */
#include "commerce/challenge/ChallengePanel.h"
#include "commerce/shop/ShopPanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {
// The kick is added to the counter's scale of 1 on x and y, so it peaks at about 1.5.
constexpr float kPunch = 0.5f;
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
}  // namespace

void ChallengePanel::Bind(const Layout& layout)
{
    CommercePanel::Bind(layout);
    gemAmountText = layout.Get<Text>("gemUI/label");
    gemShopButton = layout.Get<Button>("gemShopButton");
    eventMoneyText = layout.Get<Text>("eventMoneyUI/label");
    // The cast gives null when the object has no RectTransform, and GainEventMoney then plays no
    // kick.
    if (GameObject* money = layout.Object("eventMoneyRect"))
        eventMoneyRect = dynamic_cast<RectTransform*>(&money->transform());
    timerText = layout.Get<Text>("timerText");
}

void ChallengePanel::Init()
{
    if (gemShopButton) {
        gemShopButton->onClick.RemoveAllListeners();
        gemShopButton->onClick.AddListener([] {
            UIHandler::ShowPanel<ShopPanel>();
            if (auto* shop = UIHandler::GetPanel<ShopPanel>())
                shop->ScrollSetting();
        });
    }
    CommercePanel::Init();
}

void ChallengePanel::Show()
{
    CommercePanel::Show();
    // The counter shows the money the player holds even before the event pushes a change.
    CoinUIUpdate(DataManager::GetSaveData().challengeSaveData.challengeMoney);
}

void ChallengePanel::Localize()
{
    CommercePanel::Localize();
    // The words are kept here because TimerUIUpdate puts them before each new time; until Localize
    // has run, the time stands alone.
    timerFormat = Global::GetLocalData("Challenge_Event_2");
}

void ChallengePanel::GainEventMoney()
{
    if (eventMoneyRect == nullptr)
        return;
    // Icons can land one after another: a kick still running ends where it started, so the counter
    // never creeps away from its own size.
    moneyPunch.Kill();
    eventMoneyRect->SetLocalScale(1);
    moneyPunch = Sequence::Create(*this);
    moneyPunch.Append(Tweens::PunchScale(*eventMoneyRect, glm::vec3(kPunch, kPunch, 0), kPunchSeconds,
                                         kPunchVibrato, kPunchElasticity));
}

void ChallengePanel::GemUIUpdate(int64_t gem)
{
    if (gemAmountText)
        gemAmountText->SetText(std::to_string(gem));
}

void ChallengePanel::CoinUIUpdate(int64_t money)
{
    if (eventMoneyText)
        eventMoneyText->SetText(std::to_string(money));
}

void ChallengePanel::TimerUIUpdate(double seconds)
{
    if (timerText)
        timerText->SetText(timerFormat + SUtil::GetDHMTimeText(seconds));
}

}  // namespace tov
