#pragma once
#include <memory>
#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenCore.h"

namespace tov {

/// A handle to a running tween, as the shortcuts in `Tweens` return it:
///
///     Tweens::Fade(group, 0, 0.2f).SetEase(Ease::Linear).OnComplete([this] { Deactivate(); });
///
/// It starts on the next frame from the value its target has then. The default ease is OutQuad.
class Tween : public TweenControls<Tween, TweenCore> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenControls(std::move(core)) {}

    Tween& SetEase(Ease e)
    {
        if (node)
            node->ease = e;
        return *this;
    }
    /// Seconds to wait before it begins (once, not before every loop).
    Tween& SetDelay(float seconds)
    {
        if (node && !node->inSequence)
            node->delay = seconds < 0 ? 0 : seconds;
        return *this;
    }
    float Duration() const { return node ? node->duration : 0; }
};

}  // namespace tov
