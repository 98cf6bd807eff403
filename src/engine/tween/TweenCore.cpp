/*
 * Turns elapsed time into a pass number and a progress in `Seek`, which `Show` eases and hands to
 * `Apply`. A tween on its own gets there through `Tick`; a sequence calls `StepStarted` and
 * `Seek`, which leave `elapsed` alone. The start value must be captured first, since `Seek` does
 * nothing until then.
 */
#include "engine/tween/TweenCore.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Component.h"

namespace tov {

TweenCore::TweenCore(Component& t, float seconds) : duration(std::max(seconds, 0.f)), target(t), targetKey(&t) {}

double TweenCore::Length() const { return delay + double(duration) * (finite() ? std::max(loops, 0) : 1); }

void TweenCore::EnsureCaptured()
{
    if (!captured) {
        captured = true;
        Capture();
    }
}

void TweenCore::StepStarted()
{
    EnsureCaptured();
    Fire(onStart);
}

void TweenCore::Show(long long loop, float progress)
{
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        progress = 1 - progress;
    Apply(Evaluate(ease, progress), loop);
}

void TweenCore::Seek(double t)
{
    const double u = t - delay;
    if (u < 0 || !captured)
        return;
    // The end is shown as the last pass at progress 1. The floor below would open a new pass
    // instead: two passes of 1 s at u = 2 would give pass 2 at progress 0.
    if (duration <= 0 || (finite() && u >= double(duration) * loops)) {
        Show(finite() ? std::max(loops - 1, 0) : 0, 1);
        return;
    }
    // With delay 0.5 and duration 1, t = 1.75 gives 1.25 passes: pass 1 at progress 0.25, which
    // Yoyo shows as 0.75.
    const double passes = u / duration;
    const double whole = std::floor(passes);
    Show((long long)whole, float(passes - whole));
}

void TweenCore::Tick(double dt)
{
    if (!IsPlaying())
        return;
    if (TargetGone()) {
        Drop();
        return;
    }
    elapsed += dt;
    if (!started) {
        if (elapsed < delay)
            return;
        started = true;
        // Captured before `onStart`, so what that callback does to the target does not move the
        // start value.
        EnsureCaptured();
        if (!Fire(onStart))
            return;
    }
    Seek(elapsed);
    if (!Fire(onUpdate))
        return;
    if (finite() && elapsed >= Length())
        Finish();
}

void TweenCore::Complete()
{
    if (killed || completed)
        return;
    if (TargetGone()) {
        Drop();
        return;
    }
    if (!started) {
        started = true;
        EnsureCaptured();
        if (!Fire(onStart))
            return;
    }
    if (finite()) {
        elapsed = std::max(elapsed, Length());
        Seek(elapsed);
    } else {
        // An endless tween completes the pass it is in.
        const double u = std::max(elapsed - delay, 0.0);
        const long long loop = duration > 0 ? (long long)std::floor(u / duration) : 0;
        Show(loop, 1);
    }
    Finish();
}

void TweenCore::Restart()
{
    if (killed)
        return;
    // `captured` stays set, so the replay uses the first start value, while the delay is waited
    // out again.
    Rewound();
    elapsed = 0;
}

int TweenCore::KillOf(const Object* t, bool complete)
{
    if (t != targetKey || killed)
        return 0;
    Kill(complete);
    return 1;
}

}  // namespace tov
