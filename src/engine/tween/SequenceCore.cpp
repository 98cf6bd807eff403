/*
 * Plays a time line of tweens and callbacks as one tween. Building fills a list of steps sorted by
 * start time and closes once the first tick begins play. Each tick then turns elapsed time into a
 * pass and a place within it, and moves every step due there, forward or, on the odd passes of a
 * yoyo loop, backward. Callbacks run in the middle of this, so each level reports whether it may
 * go on, and the callers return at once when it may not.
 */
#include "engine/tween/SequenceCore.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace tov {
namespace {
// Beyond this many passes in one frame an endless sequence drops whole passes: each one would end
// where it began, and a frame after a long pause must not stall the game.
constexpr double kMaxPassesPerTick = 1000;
}  // namespace

SequenceCore::SequenceCore(Component& o) : owner(o) {}

bool SequenceCore::CanBuild(const std::shared_ptr<TweenCore>& tween) const
{
    if (started || killed) {
        Log::Error("A sequence is built before it first plays; a step added later is ignored");
        return false;
    }
    if (!tween || tween->IsKilled() || tween->inSequence) {
        Log::Error("A sequence step must be a live tween that no sequence holds yet");
        return false;
    }
    if (!tween->finite())
        Log::Warning("An endless tween inside a sequence plays one pass per pass of the sequence");
    return true;
}

// The step's length is read once, here, so the time line does not follow later changes to the
// tween. A tween of 0.5 s placed at 0.1 in a sequence 0.3 long makes it 0.6 long.
void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween)
{
    tween->inSequence = true;
    Step step;
    step.at = at;
    step.length = tween->Length();
    step.tween = std::move(tween);
    length = std::max(length, at + step.length);
    lastStart = at;
    Keep(std::move(step));
}

bool SequenceCore::Append(std::shared_ptr<TweenCore> tween)
{
    if (!CanBuild(tween))
        return false;
    Place(length, std::move(tween));
    return true;
}

// Only tweens move `lastStart`, so a join after an interval or a callback still lines up with the
// tween placed last.
bool SequenceCore::Join(std::shared_ptr<TweenCore> tween)
{
    if (!CanBuild(tween))
        return false;
    Place(lastStart, std::move(tween));
    return true;
}

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween)
{
    if (!CanBuild(tween))
        return false;
    Place(std::max(at, 0.0), std::move(tween));
    return true;
}

void SequenceCore::AppendInterval(double seconds)
{
    if (!started)
        length += std::max(seconds, 0.0);
}

void SequenceCore::PrependInterval(double seconds)
{
    if (started)
        return;
    seconds = std::max(seconds, 0.0);
    // All steps move by the same amount, so the list stays sorted.
    for (Step& s : steps)
        s.at += seconds;
    length += seconds;
    lastStart += seconds;
}

void SequenceCore::AppendCallback(Callback callback)
{
    if (started || !callback)
        return;
    Step step;
    // A callback takes no time: a tween appended next starts at the same moment, but comes after
    // it in the list.
    step.at = length;
    step.call = std::move(callback);
    Keep(std::move(step));
}

void SequenceCore::Keep(Step step)
{
    // In time order, and in the order added among steps at one time.
    const auto later = std::upper_bound(steps.begin(), steps.end(), step.at,
                                        [](double at, const Step& s) { return at < s.at; });
    steps.insert(later, std::move(step));
}

void SequenceCore::ResetSteps()
{
    for (Step& s : steps)
        s.reached = s.done = s.stopped = false;
}

// The state is set before onStart runs, because that callback may itself act on the sequence.
bool SequenceCore::Begin()
{
    started = true;
    pass = 0;
    passTime = 0;
    ResetSteps();
    return Fire(onStart);
}

void SequenceCore::Tick(double dt)
{
    if (!IsPlaying())
        return;
    if (TargetGone()) {
        Drop();
        return;
    }
    // Starting waits for the first tick, which leaves the sequence open for building until then.
    // The same tick's time is then played.
    if (!started && !Begin())
        return;
    Advance(dt, Until::Time);
}

void SequenceCore::SkipWholePasses(double& remaining)
{
    // Finite sequences count their passes and so skip none; the length test also keeps the
    // division below from dividing by zero.
    if (finite() || length <= 0 || remaining <= length * kMaxPassesPerTick)
        return;
    // An even number, so that a there-and-back loop keeps its direction.
    auto skip = (long long)std::floor(remaining / length) - 2;
    // With length 0.5 and 600 s remaining, 1200 passes fit; 1198 are skipped and 1 s is left, so
    // the last two are really played.
    skip -= skip % 2;
    if (skip <= 0)
        return;
    pass += skip;
    remaining -= double(skip) * length;
}

// `Until::Time` plays `dt`; the other two ignore it and jump to the end of each pass, `PassEnd`
// stopping after the current one and `End` after the last.
void SequenceCore::Advance(double dt, Until until)
{
    double remaining = dt;
    if (until == Until::Time)
        SkipWholePasses(remaining);
    while (true) {
        const bool forward = !(loopType == LoopType::Yoyo && pass % 2 == 1);
        const double t = until == Until::Time ? passTime + remaining : length;
        if (t < length) {
            passTime = t;
            if (!Goto(forward ? t : length - t, forward))
                return;
            break;
        }
        // Time left over goes into the next pass: at 0.8 of a 1 s pass, a tick of 0.5 ends this
        // one and enters the next at 0.3.
        remaining = t - length;
        passTime = length;
        if (!Goto(forward ? length : 0, forward))
            return;
        // A sequence without length ends after one pass even when endless, since its passes use up
        // no time and this loop would never finish.
        const bool last = (finite() && pass + 1 >= loops) || length <= 0;
        if (last || until == Until::PassEnd) {
            if (Fire(onUpdate))
                Finish();
            return;
        }
        ++pass;
        passTime = 0;
        ResetSteps();
    }
    Fire(onUpdate);
}

// If the generation changes while steps run, the move counts as broken off, and Advance leaves
// without touching the pass or its time again.
bool SequenceCore::Goto(double s, bool forward)
{
    const uint32_t before = generation;
    const bool ok = forward ? Forward(s) : Backward(s);
    return ok && generation == before;
}

SequenceCore::Reach SequenceCore::ReachStep(Step& st)
{
    // A callback step runs once; a step whose tween was killed or lost its target is passed over.
    if (!st.tween) {
        // Marked before the call, so that a callback that moves the sequence does not find this
        // step still waiting.
        st.done = true;
        return Fire(st.call) ? Reach::Settled : Reach::Abort;
    }
    TweenCore& tw = *st.tween;
    if (tw.IsKilled() || tw.TargetGone()) {
        if (!tw.IsKilled())
            tw.Drop();
        st.done = true;
        return Reach::Settled;
    }
    return Reach::Play;
}

bool SequenceCore::Forward(double s)
{
    const uint32_t before = generation;
    // Steps are in time order, so a chain of steps on one value hands each its predecessor's end.
    for (size_t i = 0; i < steps.size(); ++i) {
        Step& st = steps[i];
        if (s < st.at)
            break;
        if (st.done || st.stopped)
            continue;
        const Reach reach = ReachStep(st);
        if (reach == Reach::Abort)
            return false;
        if (reach == Reach::Settled)
            continue;
        TweenCore& tw = *st.tween;
        if (!st.reached) {
            st.reached = true;
            tw.StepStarted();
        }
        // A long tick may pass a whole step. For one at 0.2 lasting 0.3, s = 0.9 seeks to 0.3, its
        // end, and completes it in the same call.
        tw.Seek(std::min(s - st.at, st.length));
        tw.StepUpdated();
        if (s >= st.at + st.length) {
            st.done = true;
            tw.StepCompleted();
        }
        if (generation != before)
            return false;
    }
    return true;
}

// Mirrors Forward from the last step to the first, but sends the tweens only updates, no start or
// completion.
bool SequenceCore::Backward(double s)
{
    const uint32_t before = generation;
    for (size_t i = steps.size(); i-- > 0;) {
        Step& st = steps[i];
        // Steps are sorted by start, not by end, so the search cannot stop here. At s = 1, a step
        // from 0.5 to 0.7 is not due yet, while one from 0 to 2 before it is.
        if (st.done || st.stopped || s > st.at + st.length)
            continue;
        const Reach reach = ReachStep(st);
        if (reach == Reach::Abort)
            return false;
        if (reach == Reach::Settled)
            continue;
        TweenCore& tw = *st.tween;
        st.reached = true;
        // A backward pass may reach a tween that has not played yet, which needs its start value
        // before it can seek.
        tw.EnsureCaptured();
        tw.Seek(std::max(s - st.at, 0.0));
        tw.StepUpdated();
        if (s <= st.at)
            st.done = true;
        if (generation != before)
            return false;
    }
    return true;
}

void SequenceCore::Released()
{
    // Its steps end with it, quietly: their callbacks belong to the same owner. The list itself
    // stays, since this may run from inside one of its steps.
    for (Step& st : steps) {
        if (st.tween)
            st.tween->Drop();
        st.call = nullptr;
    }
}

// A finite sequence runs through all its remaining passes, callbacks included; an endless one
// stops at the end of the current pass. One that has not started begins first, so onStart still
// comes before the rest.
void SequenceCore::Complete()
{
    if (killed || completed)
        return;
    if (TargetGone()) {
        Drop();
        return;
    }
    if (!started && !Begin())
        return;
    Advance(0, finite() ? Until::End : Until::PassEnd);
}

void SequenceCore::Restart()
{
    if (killed)
        return;
    Rewound();
}

// Stops only the steps on this target and returns how many. The sequence keeps its length and its
// other steps, so their timing does not shift.
int SequenceCore::KillOf(const Object* target, bool complete)
{
    if (killed)
        return 0;
    int count = 0;
    for (Step& st : steps) {
        if (!st.tween || st.stopped || st.tween->key() != target)
            continue;
        if (complete && !st.tween->TargetGone()) {
            st.tween->EnsureCaptured();
            st.tween->Seek(st.length);
        }
        st.stopped = true;
        ++count;
    }
    return count;
}

}  // namespace tov
