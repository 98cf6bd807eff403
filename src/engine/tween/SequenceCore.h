#pragma once
#include <memory>
#include <vector>
#include "engine/core/Object.h"
#include "engine/tween/Tweener.h"

namespace tov {

class Component;
class TweenCore;

/// Tweens and callbacks laid out on one time line and played as one. It is built once; each pass
/// runs every callback once and leaves every step at its end, however long a frame is. A step
/// takes its start value when the time line first reaches it. Loops restart or go there and back
/// (`Incremental` acts as `Restart` here). It belongs to an owner and ends silently with it.
class SequenceCore final : public Tweener {
public:
    explicit SequenceCore(Component& owner);

    bool Append(std::shared_ptr<TweenCore> tween);
    bool Join(std::shared_ptr<TweenCore> tween);
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(Callback callback);

    /// One pass.
    double Length() const { return length; }

    void Tick(double dt) override;
    void Complete() override;
    void Restart() override;
    bool TargetGone() const override { return !owner; }
    int KillOf(const Object* target, bool complete) override;

protected:
    void Released() override;

private:
    struct Step {
        double at = 0;
        double length = 0;
        std::shared_ptr<TweenCore> tween;  ///< null for a callback
        Callback call;
        bool reached = false;
        bool done = false;
        bool stopped = false;  ///< killed by target: left alone until the next pass
    };
    enum class Until { Time, PassEnd, End };

    bool CanBuild(const std::shared_ptr<TweenCore>& tween) const;
    void Place(double at, std::shared_ptr<TweenCore> tween);
    void Keep(Step step);
    bool Begin();
    void Advance(double dt, Until until);
    void SkipWholePasses(double& remaining);
    void ResetSteps();
    /// Brings every step to position `s` of the pass; false when a callback changed this sequence.
    bool Goto(double s, bool forward);
    /// What a step reached by a pass needs: nothing more (a callback that ran, a dead tween), to be
    /// played, or the pass to stop (a callback changed the sequence).
    enum class Reach { Settled, Play, Abort };
    Reach ReachStep(Step& st);
    bool Forward(double s);
    bool Backward(double s);

    Ref<Object> owner;
    std::vector<Step> steps;
    double length = 0;
    double lastStart = 0;
    double passTime = 0;
    long long pass = 0;
};

}  // namespace tov
