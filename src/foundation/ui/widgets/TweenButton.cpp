#include "foundation/ui/widgets/TweenButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace tov {
namespace {
// The bounce: down, past the rest size, a little under it, and home; each step a share of `duration`.
struct Beat {
    float scale, share;
};
constexpr Beat kBeats[] = {{0.9f, 0.5f}, {1.05f, 1}, {0.95f, 0.5f}, {1, 0.5f}};
}  // namespace

void TweenButton::Awake()
{
    if (tweenTarget == nullptr && !targetPath.empty()) {
        if (GameObject* o = gameObject().Find(targetPath))
            tweenTarget = &o->transform();
        else
            Log::Error("TweenButton on {}: no object {} to bounce", gameObject().Path(), targetPath);
    }
    if (tweenTarget == nullptr)
        tweenTarget = &transform();
    btn = GetComponent<Button>();
    if (btn)
        clickListener = btn->onClick.AddListener([this] { Tween(); });
    tweenSeq = Sequence::Create(*this);
    for (const Beat& beat : kBeats)
        tweenSeq.Append(Tweens::Scale(*tweenTarget, beat.scale, duration * beat.share));
    tweenSeq.SetAutoKill(false).Pause();
}

void TweenButton::OnDestroy()
{
    // The button may outlive this component; its click must not call into it.
    if (btn)
        btn->onClick.RemoveListener(clickListener);
    tweenSeq.Kill();
}

void TweenButton::Tween() { tweenSeq.Restart(); }

void TweenButton::Configure(const Properties& props)
{
    props.Read("duration", duration);
    props.Read("tweenTarget", targetPath);
}

}  // namespace tov
