#pragma once
#include <cstdint>
#include <functional>

namespace tov {

class Object;

/// How a looping tween or sequence goes round: from its start again, there and back, or on from
/// where the last pass ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// What tweens and sequences share: the play state, loops, the clock they follow and the callbacks.
/// The engine owns the running ones; `Tween` and `Sequence` are the handles callers hold.
class Tweener {
public:
    using Callback = std::function<void()>;
    static constexpr int kEndless = -1;

    virtual ~Tweener() = default;

    int loops = 1;  ///< passes in all; kEndless repeats until killed
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    Callback onStart, onUpdate, onComplete, onKill;

    /// Advances a tween that runs on its own by one frame's time.
    virtual void Tick(double dt) = 0;
    /// Jumps to the end, runs what the jump passes, and finishes.
    virtual void Complete() = 0;
    /// Back to the beginning and playing; start values stay those taken the first time.
    virtual void Restart() = 0;
    /// True when the object it works on is gone: it then ends without a word.
    virtual bool TargetGone() const = 0;
    /// Kills what works on `target` (for a sequence: its steps on it); how many it killed.
    virtual int KillOf(const Object* target, bool complete) = 0;

    void Pause();
    void Play();
    /// Ends it for good, completing it first when asked; runs `onKill`.
    void Kill(bool complete = false);
    /// Ends it without running any callback, because what they would touch is gone.
    void Drop();

    bool IsPlaying() const { return playing && !killed && !completed; }
    bool IsActive() const { return !killed; }
    bool IsComplete() const { return completed; }
    bool IsKilled() const { return killed; }
    bool finite() const { return loops != kEndless; }

    /// Set once a sequence has taken it in: the sequence drives it from then on.
    bool inSequence = false;

protected:
    /// Runs a callback; false when the callback killed, restarted or completed this tweener, so
    /// that the caller stops working on a state that is no longer there.
    bool Fire(Callback& slot);
    /// Marks the end of the last pass: `onComplete`, then the kill unless it is kept.
    void Finish();
    void Rewound();
    /// Lets go of what it holds once it has ended for good.
    virtual void Released() {}

    bool playing = true;
    bool killed = false;
    bool completed = false;
    bool started = false;
    uint32_t generation = 0;  ///< grows whenever a control call changes the state under a callback
};

}  // namespace tov
