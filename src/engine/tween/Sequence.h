#pragma once
#include <memory>
#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

namespace tov {

class Component;

/// A handle to a time line of tweens and callbacks that plays as one, built once:
///
///     seq = Sequence::Create(*this);
///     seq.Append(Tweens::Scale(t, 0.9f, 0.05f)).Append(Tweens::Scale(t, 1, 0.1f));
///     seq.SetAutoKill(false).Pause();   // kept, and played with Restart()
///
/// A tween handed to a sequence leaves the engine's own list; the sequence plays it when its time
/// comes, from the value its target has then. The sequence ends silently when its owner goes.
class Sequence : public TweenControls<Sequence, SequenceCore> {
public:
    Sequence() = default;
    /// A new sequence that starts on the next frame unless paused.
    static Sequence Create(Component& owner);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the step added last.
    Sequence& Join(const Tween& tween);
    /// At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    /// Moves everything so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Tweener::Callback callback);

    /// One pass, in seconds.
    float Duration() const { return node ? float(node->Length()) : 0; }

private:
    explicit Sequence(std::shared_ptr<SequenceCore> core) : TweenControls(std::move(core)) {}
};

}  // namespace tov
