/*
 * Runs an action on press and repeats it from a routine while the button is held. The press resets
 * the repeat count, the routine raises it, and the release reads it to decide on the package
 * offer. The routine's handle marks a hold in progress, so it is reset wherever the hold ends.
 */
#include "foundation/ui/widgets/CCButton.h"
#include "commerce/shop/BMManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
constexpr const char* kLongHoldPackage = "x2_all_revenue";
constexpr int kOfferArea = 1;
constexpr int kOfferStage = 6;
constexpr int kNoLimitPerRun = 0;
}  // namespace

void CCButton::Awake() { button = GetComponent<Button>(); }

void CCButton::Init(float slowInterval, int slowRepeats, std::function<void()> action)
{
    button = GetComponent<Button>();
    checkTimeInterval = slowInterval;
    fastUpgradeCount = slowRepeats;
    buttonAction = std::move(action);
}

bool CCButton::Interactable() const { return button != nullptr && button->interactable(); }

// With 3 slow repeats, counts 0 to 2 wait the slow interval and from 3 on the wait is 0.05 s.
float CCButton::IntervalNow() const { return repeats < fastUpgradeCount ? checkTimeInterval : kFastInterval; }

void CCButton::OnPointerDown(const PointerEventData&)
{
    if (!Interactable() || clickTimeChecker.IsRunning())
        return;
    // The press's own action is not counted as a repeat, and it runs during a tutorial too, which
    // only stops the repeats.
    repeats = 0;
    if (buttonAction)
        buttonAction();
    clickTimeChecker = StartRoutine(RepeatCo());
}

Routine CCButton::RepeatCo()
{
    currentTime = 0;
    while (true) {
        if (!Interactable() || TutorialManager::Instance().OnTutorial()) {
            clickTimeChecker.Reset();
            co_return;
        }
        currentTime += Time::deltaTime();
        currentCheckTimeInterval = IntervalNow();
        // A long frame catches up with every repeat it held.
        while (currentTime >= currentCheckTimeInterval && Interactable()) {
            currentTime -= currentCheckTimeInterval;
            ++repeats;
            currentCheckTimeInterval = IntervalNow();
            if (buttonAction)
                buttonAction();
        }
        co_await NextFrame{};
    }
}

bool CCButton::LongHoldCondition() const
{
    return StageManager::Instance().CheckMoreStage(kOfferArea, kOfferStage) && repeats >= kLongHoldRepeats;
}

void CCButton::OnPointerUp(const PointerEventData&)
{
    // A hold that the routine already ended makes no offer on release.
    if (!Interactable() || !clickTimeChecker.IsRunning())
        return;
    StopRoutine(clickTimeChecker);
    clickTimeChecker.Reset();
    const bool condition = LongHoldCondition();
    BMManager& shop = BMManager::Instance();
    if (!shop.CheckPackage_First(kLongHoldPackage, condition))
        shop.CheckPackage_AutoShow(kLongHoldPackage, condition, kNoLimitPerRun);
}

}  // namespace tov
