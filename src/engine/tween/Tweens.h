#pragma once
#include <memory>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "platform/Geometry.h"

namespace tov {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
class Transform;

/// The tweens the screens use, made in one line; each starts on the next frame from its target's
/// value then, with the default ease (OutQuad) unless `SetEase` changes it. Angles are degrees about
/// the screen axis. The target is held by a checked handle: when it is destroyed, its tweens end
/// without running any callback.
class Tweens {
public:
    /// Any property, through a getter and a setter.
    template <class T, class Get, class Set>
    static Tween To(Component& target, Get get, Set set, T to, float duration)
    {
        auto core = std::make_shared<PropertyTween<T>>(target, std::move(get), std::move(set), to, duration);
        TweenEngine::For(target.gameObject().scene()).Add(core);
        return Tween(std::move(core));
    }

    static Tween Move(Transform& t, glm::vec3 world, float duration);
    static Tween MoveX(Transform& t, float x, float duration);
    static Tween MoveY(Transform& t, float y, float duration);
    static Tween LocalMove(Transform& t, glm::vec3 local, float duration);
    static Tween LocalMoveX(Transform& t, float x, float duration);
    static Tween LocalMoveY(Transform& t, float y, float duration);
    /// To `degrees`; with `shortestWay` it turns less than half a turn, whatever the start holds.
    static Tween Rotate(Transform& t, float degrees, float duration, bool shortestWay = false);
    /// All three axes to `scale`.
    static Tween Scale(Transform& t, float scale, float duration);
    static Tween Scale(Transform& t, glm::vec3 scale, float duration);
    /// A kick of the scale by `punch` that swings `vibrato` times and settles where it began.
    static Tween PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween ColorTo(Graphic& graphic, Color color, float duration);
    static Tween Fill(Image& image, float amount, float duration);
    static Tween Size(RectTransform& rt, glm::vec2 sizeDelta, float duration);
    static Tween AnchorPos(RectTransform& rt, glm::vec2 anchored, float duration);
    /// Reveals the label's characters one by one, evenly (linear), from none to all of them.
    static Tween Typewriter(Text& text, float duration);

    /// Kills every tween on `target`, and stops sequence steps on it for the rest of their pass;
    /// with `complete` they jump to their end first. How many it stopped.
    static int KillTweensOf(Component& target, bool complete = false);
};

}  // namespace tov
