/*
 * Runs an endless back-and-forth scale tween between OnEnable and OnDisable, around the scale
 * recorded once in Awake.
 */
#include "foundation/ui/widgets/UIScaleTween.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/widgets/WidgetEase.h"

namespace tov {

void UIScaleTween::Awake() { startScale = transform().localScale(); }

void UIScaleTween::OnEnable()
{
    // The last tween may have been stopped partway, and its leftover scale must not become the new
    // starting point.
    transform().SetLocalScale(startScale);
    Tweens::Scale(transform(), target, duration).SetEase(ease).SetLoops(Tweener::kEndless, LoopType::Yoyo);
}

void UIScaleTween::OnDisable() { Tweens::KillTweensOf(transform()); }

void UIScaleTween::Configure(const Properties& props)
{
    props.Read("duration", duration);
    props.Read("target", target);
    ReadEase(props, "ease", ease);
}

}  // namespace tov
