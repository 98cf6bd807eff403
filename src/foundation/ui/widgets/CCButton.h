#pragma once
#include <functional>
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"

namespace tov {

class Button;

/// A button that acts once when pressed and then again and again while it is held, slowly at
/// first and fast after a number of repeats; a long hold late enough in the game offers the
/// double-income package on release.
class CCButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// The interval between repeats once the slow ones are over.
    static constexpr float kFastInterval = 0.05f;
    /// The repeats a hold needs before its release offers the package.
    static constexpr int kLongHoldRepeats = 20;

    /// Takes the button on this object and what each press and repeat does.
    void Init(float slowInterval, int slowRepeats, std::function<void()> action);

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

    /// Whether a release now would offer the double-income package: far enough in the game and
    /// held long enough.
    bool LongHoldCondition() const;

    int checkCount() const { return repeats; }
    bool IsRepeating() const { return clickTimeChecker.IsRunning(); }

protected:
    void Awake() override;

private:
    bool Interactable() const;
    float IntervalNow() const;
    Routine RepeatCo();

    Button* button = nullptr;
    float currentTime = 0;
    float checkTimeInterval = 0;
    float currentCheckTimeInterval = 0;
    int repeats = 0;
    int fastUpgradeCount = 0;
    RoutineHandle clickTimeChecker;
    std::function<void()> buttonAction;
};

}  // namespace tov
