#include "engine/tween/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/tween/PunchTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace tov {

Tween Tweens::Move(Transform& t, glm::vec3 world, float duration)
{
    return To(
        t, [&t] { return t.position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); }, world, duration);
}

Tween Tweens::MoveX(Transform& t, float x, float duration)
{
    auto set = [&t](const float& v) {
        glm::vec3 p = t.position();
        p.x = v;
        t.SetPosition(p);
    };
    return To(t, [&t] { return t.position().x; }, set, x, duration);
}

Tween Tweens::MoveY(Transform& t, float y, float duration)
{
    auto set = [&t](const float& v) {
        glm::vec3 p = t.position();
        p.y = v;
        t.SetPosition(p);
    };
    return To(t, [&t] { return t.position().y; }, set, y, duration);
}

Tween Tweens::LocalMove(Transform& t, glm::vec3 local, float duration)
{
    return To(
        t, [&t] { return t.localPosition(); }, [&t](const glm::vec3& p) { t.SetLocalPosition(p); }, local,
        duration);
}

Tween Tweens::LocalMoveX(Transform& t, float x, float duration)
{
    auto set = [&t](const float& v) {
        glm::vec3 p = t.localPosition();
        p.x = v;
        t.SetLocalPosition(p);
    };
    return To(t, [&t] { return t.localPosition().x; }, set, x, duration);
}

Tween Tweens::LocalMoveY(Transform& t, float y, float duration)
{
    auto set = [&t](const float& v) {
        glm::vec3 p = t.localPosition();
        p.y = v;
        t.SetLocalPosition(p);
    };
    return To(t, [&t] { return t.localPosition().y; }, set, y, duration);
}

Tween Tweens::Rotate(Transform& t, float degrees, float duration, bool shortestWay)
{
    Tween tween = To(
        t, [&t] { return t.localRotation(); }, [&t](const float& r) { t.SetLocalRotation(r); }, degrees,
        duration);
    static_cast<PropertyTween<float>&>(*tween.core()).shortestAngle = shortestWay;
    return tween;
}

Tween Tweens::Scale(Transform& t, float scale, float duration)
{
    return Scale(t, glm::vec3(scale), duration);
}

Tween Tweens::Scale(Transform& t, glm::vec3 scale, float duration)
{
    return To(
        t, [&t] { return t.localScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }, scale, duration);
}

Tween Tweens::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity)
{
    auto core = std::make_shared<PunchTween>(t, punch, duration, vibrato, elasticity);
    TweenEngine::For(t.gameObject().scene()).Add(core);
    return Tween(std::move(core));
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration)
{
    return To(
        group, [&group] { return group.alpha; }, [&group](const float& a) { group.alpha = a; }, alpha, duration);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration)
{
    return To(
        graphic, [&graphic] { return graphic.color.a; }, [&graphic](const float& a) { graphic.color.a = a; },
        alpha, duration);
}

Tween Tweens::ColorTo(Graphic& graphic, Color color, float duration)
{
    return To(
        graphic, [&graphic] { return graphic.color; }, [&graphic](const Color& c) { graphic.color = c; }, color,
        duration);
}

Tween Tweens::Fill(Image& image, float amount, float duration)
{
    return To(
        image, [&image] { return image.fillAmount; }, [&image](const float& f) { image.fillAmount = f; }, amount,
        duration);
}

Tween Tweens::Size(RectTransform& rt, glm::vec2 sizeDelta, float duration)
{
    return To(
        rt, [&rt] { return rt.sizeDelta; }, [&rt](const glm::vec2& s) { rt.sizeDelta = s; }, sizeDelta, duration);
}

Tween Tweens::AnchorPos(RectTransform& rt, glm::vec2 anchored, float duration)
{
    return To(
        rt, [&rt] { return rt.anchoredPosition; }, [&rt](const glm::vec2& p) { rt.anchoredPosition = p; },
        anchored, duration);
}

int Tweens::KillTweensOf(Component& target, bool complete)
{
    return TweenEngine::For(target.gameObject().scene()).KillTweensOf(target, complete);
}

}  // namespace tov
