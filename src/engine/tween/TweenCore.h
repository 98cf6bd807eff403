#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace tov {

class Component;

/// One value of one target moving over a time: the timing, the ease and the start value it takes
/// when it first begins. The value itself is the business of the kinds below it.
class TweenCore : public Tweener {
public:
    TweenCore(Component& target, float duration);

    float duration;
    float delay = 0;
    Ease ease = kDefaultEase;

    const Object* key() const { return targetKey; }
    bool TargetGone() const override { return !target; }
    /// The time all its passes take, delay included; one pass when it loops without end.
    double Length() const;

    void Tick(double dt) override;
    void Complete() override;
    void Restart() override;
    int KillOf(const Object* target, bool complete) override;

    // A sequence drives its steps through these.
    /// The sequence reached it: it takes its start value (only the first time) and runs `onStart`.
    void StepStarted();
    /// Shows the state `t` seconds after its own beginning (delay included).
    void Seek(double t);
    void StepUpdated() { Fire(onUpdate); }
    void StepCompleted() { Fire(onComplete); }
    void EnsureCaptured();

protected:
    /// Takes the start value from the target (or the one given).
    virtual void Capture() = 0;
    /// Sets the target for an eased progress in pass `loop` (counted from 0).
    virtual void Apply(float eased, long long loop) = 0;

private:
    void Show(long long loop, float progress);
    Ref<Object> target;
    const Object* targetKey;
    bool captured = false;
    double elapsed = 0;
};

}  // namespace tov
