/*
 * Runs an endless back-and-forth tween on the anchored position between OnEnable and OnDisable.
 * Awake records the resting place once, and without a RectTransform the other steps do nothing.
 */
#include "foundation/ui/widgets/UIMoveTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/widgets/WidgetEase.h"

namespace tov {

void UIMoveTween::Awake()
{
    rt = dynamic_cast<RectTransform*>(&transform());
    if (rt == nullptr) {
        Log::Error("UIMoveTween on {}: the object has no screen rectangle", gameObject().Path());
        return;
    }
    startPos = rt->anchoredPosition;
}

void UIMoveTween::OnEnable()
{
    if (rt == nullptr)
        return;
    // Disabling can stop the sway midway, so the position is put back before a new tween starts
    // from it.
    rt->anchoredPosition = startPos;
    Tweens::AnchorPos(*rt, target, duration).SetEase(ease).SetLoops(Tweener::kEndless, LoopType::Yoyo);
}

void UIMoveTween::OnDisable()
{
    if (rt)
        Tweens::KillTweensOf(*rt);
}

void UIMoveTween::Configure(const Properties& props)
{
    props.Read("duration", duration);
    props.Read("target", target);
    ReadEase(props, "ease", ease);
}

}  // namespace tov
