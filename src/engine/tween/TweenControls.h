#pragma once
#include <memory>
#include <utility>
#include "engine/tween/Tweener.h"

namespace tov {

/// The settings and controls that the `Tween` and `Sequence` handles share. A handle is cheap to
/// copy; an empty handle, or one whose tween has ended, ignores every call.
template <class Self, class Core>
class TweenControls {
public:
    /// Loops: `count` passes in all, or Tweener::kEndless.
    Self& SetLoops(int count, LoopType type = LoopType::Restart)
    {
        if (node) {
            node->loops = count < 0 ? Tweener::kEndless : count;
            node->loopType = type;
        }
        return self();
    }
    /// With `unscaled` it follows real time, so it runs on while the game's time scale is 0.
    Self& SetUpdate(bool unscaled)
    {
        if (node)
            node->unscaled = unscaled;
        return self();
    }
    /// Kept after completion (false), so that it can be restarted; killed then by default.
    Self& SetAutoKill(bool on)
    {
        if (node)
            node->autoKill = on;
        return self();
    }
    Self& OnStart(Tweener::Callback cb) { return Set(&Tweener::onStart, std::move(cb)); }
    Self& OnUpdate(Tweener::Callback cb) { return Set(&Tweener::onUpdate, std::move(cb)); }
    Self& OnComplete(Tweener::Callback cb) { return Set(&Tweener::onComplete, std::move(cb)); }
    Self& OnKill(Tweener::Callback cb) { return Set(&Tweener::onKill, std::move(cb)); }

    void Pause()
    {
        if (Own())
            node->Pause();
    }
    void Play()
    {
        if (Own())
            node->Play();
    }
    /// Back to its beginning, playing, even after it completed (when it is kept).
    void Restart()
    {
        if (Own())
            node->Restart();
    }
    /// Jumps to its end: every callback still due runs once, and `onComplete`.
    void Complete()
    {
        if (Own())
            node->Complete();
    }
    void Kill(bool complete = false)
    {
        if (node)
            node->Kill(complete);
    }
    bool IsPlaying() const { return node && !node->inSequence && node->IsPlaying(); }
    bool IsActive() const { return node && node->IsActive(); }
    bool IsComplete() const { return node && node->IsComplete(); }
    explicit operator bool() const { return node != nullptr; }

    const std::shared_ptr<Core>& core() const { return node; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::shared_ptr<Core> n) : node(std::move(n)) {}
    std::shared_ptr<Core> node;

private:
    Self& self() { return static_cast<Self&>(*this); }
    // A tween inside a sequence is played by the sequence only.
    bool Own() const { return node && !node->inSequence; }
    Self& Set(Tweener::Callback Tweener::*slot, Tweener::Callback cb)
    {
        if (node && !node->IsKilled())
            (*node).*slot = std::move(cb);
        return self();
    }
};

}  // namespace tov
