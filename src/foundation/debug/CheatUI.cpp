/*
 * Gives testers shortcuts that write straight into the running game: coins, a cleared stage, the
 * time scale and several saved timers. Awake takes the object out of the scene unless the project
 * settings allow testing, Start wires the buttons that Bind has found, and Update polls the keys
 * until Close sets the closed flag.
 */
#include "foundation/debug/CheatUI.h"
#include <algorithm>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/data/BigInt.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"

namespace tov {
namespace {
/// Ten to the 36th coins: enough to buy anything on any stage.
constexpr const char* kCheatMoney = "1000000000000000000000000000000000000";
constexpr float kSellerLeft = 1;
constexpr float kBoostLeft = 0.1f;
constexpr float kSpeedCooldownLeft = 0.2f;
constexpr float kPromotionLeft = 0.1f;
}  // namespace

bool CheatUI::Allowed() { return Global::ProjectSettigData().isTestingLogicEnabled; }

void CheatUI::Bind(const Layout& layout)
{
    // Has to run before Start, which hooks up the buttons once; a pointer left null is skipped
    // wherever it is used.
    cheatPopup = layout.Object("cheatPopup");
    gainMoneyBtn = layout.Get<Button>("gainMoneyBtn");
    clearStageBtn = layout.Get<Button>("clearStageBtn");
    popupController = layout.Get<Button>("popupController");
    cheatUIController = layout.Get<Button>("cheatUIController");
}

// A player's build never carries the overlay: should it be built there all the same, it goes before
// any of its buttons or keys can be used, and nothing can switch it on again.
void CheatUI::Awake()
{
    if (Allowed())
        return;
    SetEnabled(false);
    gameObject().SetActive(false);
    gameObject().scene().Destroy(gameObject());
}

void CheatUI::Start() { AddListeners(); }

void CheatUI::AddListeners()
{
    auto on = [](Button* button, std::function<void()> action) {
        if (button) {
            // Clearing first keeps one action per button if this runs twice, but it also drops
            // handlers attached elsewhere.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(std::move(action));
        }
    };
    on(gainMoneyBtn, [] { GainMoney(); });
    on(clearStageBtn, [] { GameManager::Instance().GameEnd(true); });
    on(popupController, [this] {
        if (cheatPopup)
            cheatPopup->SetActive(!cheatPopup->activeSelf());
    });
    on(cheatUIController, [this] { Close(); });
}

void CheatUI::Close()
{
    if (cheatPopup)
        cheatPopup->SetActive(false);
    // Update checks this flag, so the keys stay dead even if the object is switched on again.
    closed = true;
    gameObject().SetActive(false);
}

void CheatUI::GainMoney()
{
    // Kept as text because the amount is far beyond a 64-bit integer; if parsing yields nothing,
    // no coins are granted.
    if (const auto money = ParseBigInt(kCheatMoney))
        GameManager::Instance().GetMoney(*money, true);
}

void CheatUI::Update()
{
    if (closed)
        return;
    if (Input::KeyDown("1"))
        StepTimeScale(1);
    if (Input::KeyDown("2"))
        StepTimeScale(-1);
    CutTimer();
}

void CheatUI::StepTimeScale(float step)
{
    // Clamps to 0 to 20: at 0.5, key 2 gives 0 and not -0.5. Pressing both keys in one frame at 20
    // ends on 19, since the step up is lost to the limit.
    Time::SetTimeScale(std::clamp(Time::timeScale() + step, 0.f, kMaxTimeScale));
}

// Of the keys 5 to 8 only the first one pressed acts.
void CheatUI::CutTimer()
{
    SaveData& save = DataManager::GetSaveData();
    EfficientSystemSaveData& boosts = save.efficientSystemSaveData;
    if (Input::KeyDown("5")) {
        save.visitCatSystemSaveData.currentCatRemain = kSellerLeft;
    } else if (Input::KeyDown("6")) {
        boosts.boosterTime = kBoostLeft;
        boosts.bigBoosterTime = kBoostLeft;
    } else if (Input::KeyDown("7")) {
        boosts.speedBuffTime = kBoostLeft;
        boosts.speedBuffCooltime = kSpeedCooldownLeft;
    } else if (Input::KeyDown("8")) {
        // Shortens only the first timer still above 0.1: with 30 left to run, one press cuts that,
        // and a later press, once it is at 0.1 or less, cuts the cooldown.
        if (boosts.publicityRemainTime > kPromotionLeft)
            boosts.publicityRemainTime = kPromotionLeft;
        else if (boosts.publicityCooltime > kPromotionLeft)
            boosts.publicityCooltime = kPromotionLeft;
    }
}

}  // namespace tov
