/*
 * Describes each property by a getter and a setter and passes them to `To`, which builds the
 * tween, adds it to the scene's engine and returns the handle. The lambdas hold the target by
 * plain reference, so it must be the same component that `To` receives: the tween checks that one
 * in `Tick` and drops itself before calling them when it is gone. `PunchScale` builds and adds its
 * own kind of tween instead.
 */
#include "engine/tween/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/tween/PunchTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace tov {

namespace {

// The world and the local position of a transform, read and written alike.
struct WorldPosition {
    static glm::vec3 Get(const Transform& t) { return t.position(); }
    static void Set(Transform& t, glm::vec3 p) { t.SetPosition(p); }
};
struct LocalPosition {
    static glm::vec3 Get(const Transform& t) { return t.localPosition(); }
    static void Set(Transform& t, glm::vec3 p) { t.SetLocalPosition(p); }
};

// Writes all three axes at each step, so it overrides a single-axis move ticked before it in the
// same frame.
template <class Space> Tween MoveTo(Transform& t, glm::vec3 to, float duration)
{
    auto get = [&t] { return Space::Get(t); };
    auto set = [&t](const glm::vec3& p) { Space::Set(t, p); };
    return Tweens::To(t, get, set, to, duration);
}

/// Moves one axis (0 x, 1 y) and leaves the others where they are at each step.
template <class Space> Tween MoveAxis(Transform& t, int axis, float to, float duration)
{
    auto get = [&t, axis] { return Space::Get(t)[axis]; };
    auto set = [&t, axis](const float& v) {
        // Read afresh at each step, so that `MoveX` and `MoveY` can run together: with x at 3 and
        // the other tween having just set y to 7, this writes (3, 7, z). A position stored at the
        // start would undo the other tween's work.
        glm::vec3 p = Space::Get(t);
        p[axis] = v;
        Space::Set(t, p);
    };
    return Tweens::To(t, get, set, to, duration);
}

} // namespace

Tween Tweens::Move(Transform& t, glm::vec3 world, float duration)
{
    return MoveTo<WorldPosition>(t, world, duration);
}

Tween Tweens::MoveX(Transform& t, float x, float duration)
{
    return MoveAxis<WorldPosition>(t, 0, x, duration);
}

Tween Tweens::MoveY(Transform& t, float y, float duration)
{
    return MoveAxis<WorldPosition>(t, 1, y, duration);
}

Tween Tweens::LocalMove(Transform& t, glm::vec3 local, float duration)
{
    return MoveTo<LocalPosition>(t, local, duration);
}

Tween Tweens::LocalMoveX(Transform& t, float x, float duration)
{
    return MoveAxis<LocalPosition>(t, 0, x, duration);
}

Tween Tweens::LocalMoveY(Transform& t, float y, float duration)
{
    return MoveAxis<LocalPosition>(t, 1, y, duration);
}

Tween Tweens::Rotate(Transform& t, float degrees, float duration, bool shortestWay)
{
    auto get = [&t] { return t.localRotation(); };
    auto set = [&t](const float& r) { t.SetLocalRotation(r); };
    Tween tween = To(t, get, set, degrees, duration);
    // The cast holds because `To` was given a float and so made a `PropertyTween<float>`. The
    // tween is already with the engine but has not been ticked yet, so the flag is in place before
    // the start value is taken.
    static_cast<PropertyTween<float>&>(*tween.core()).shortestAngle = shortestWay;
    return tween;
}

Tween Tweens::Scale(Transform& t, float scale, float duration)
{
    // One number fills all three axes, so 1.5 becomes (1.5, 1.5, 1.5), and the vector type selects
    // the other overload.
    return Scale(t, glm::vec3(scale), duration);
}

Tween Tweens::Scale(Transform& t, glm::vec3 scale, float duration)
{
    auto get = [&t] { return t.localScale(); };
    auto set = [&t](const glm::vec3& s) { t.SetLocalScale(s); };
    return To(t, get, set, scale, duration);
}

Tween Tweens::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity)
{
    auto core = std::make_shared<PunchTween>(t, punch, duration, vibrato, elasticity);
    // Does by hand what `To` does for property tweens; without it no frame would advance the
    // punch. It comes before the move below, which empties `core`.
    TweenEngine::For(t.gameObject().scene()).Add(core);
    return Tween(std::move(core));
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration)
{
    auto get = [&group] { return group.alpha; };
    auto set = [&group](const float& a) { group.alpha = a; };
    return To(group, get, set, alpha, duration);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration)
{
    auto get = [&graphic] { return graphic.color.a; };
    // Touches alpha alone, so the graphic can change its other channels meanwhile. `ColorTo`
    // writes the whole colour, alpha included; when both run on one graphic, the one added later
    // has the last word each frame.
    auto set = [&graphic](const float& a) { graphic.color.a = a; };
    return To(graphic, get, set, alpha, duration);
}

Tween Tweens::ColorTo(Graphic& graphic, Color color, float duration)
{
    auto get = [&graphic] { return graphic.color; };
    auto set = [&graphic](const Color& c) { graphic.color = c; };
    return To(graphic, get, set, color, duration);
}

Tween Tweens::Fill(Image& image, float amount, float duration)
{
    auto get = [&image] { return image.fillAmount; };
    auto set = [&image](const float& f) { image.fillAmount = f; };
    return To(image, get, set, amount, duration);
}

Tween Tweens::Size(RectTransform& rt, glm::vec2 sizeDelta, float duration)
{
    auto get = [&rt] { return rt.sizeDelta; };
    auto set = [&rt](const glm::vec2& s) { rt.sizeDelta = s; };
    return To(rt, get, set, sizeDelta, duration);
}

Tween Tweens::AnchorPos(RectTransform& rt, glm::vec2 anchored, float duration)
{
    auto get = [&rt] { return rt.anchoredPosition; };
    auto set = [&rt](const glm::vec2& p) { rt.anchoredPosition = p; };
    return To(rt, get, set, anchored, duration);
}

int Tweens::KillTweensOf(Component& target, bool complete)
{
    // A tween is matched by the very component it was made on: a `Fade` on a graphic is not found
    // through that object's transform. Asking for the engine creates it if the scene has none, and
    // the count is then 0.
    return TweenEngine::For(target.gameObject().scene()).KillTweensOf(target, complete);
}

} // namespace tov
