/*
 * Builds one endless sequence of scale and rotation steps in Awake and kills it in OnDestroy. Both
 * settings are read while the sequence is built, so Configure has to run before Awake to affect
 * it.
 */
#include "foundation/ui/widgets/UIUpgradeIconTween.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace tov {
namespace {
constexpr float kSqueeze = 0.9f, kSqueezeTime = 0.3f;
constexpr float kSwell = 1.15f, kSwellTime = 0.4f;
constexpr float kPop = 1.25f, kPopTime = 0.2f;
constexpr float kRest = 1, kRestTime = 0.45f;
constexpr float kShortPause = 0.05f, kPause = 0.1f;
// The wobble narrows: ten degrees each way, then eight, then six and upright.
constexpr float kWobble[] = {-10, 10};
constexpr float kSmallerWobble[] = {-8, 8};
constexpr float kSettle[] = {-6, 6, 0};
}  // namespace

void UIUpgradeIconTween::Awake()
{
    Transform& t = transform();
    // With the default settings one round takes 4.4 seconds: 2.45 for seven rotations, 1.35 for
    // four scalings, 0.4 for the inner pauses and 0.2 for the closing delay.
    seq = Sequence::Create(*this);
    seq.Append(Tweens::Scale(t, kSqueeze, kSqueezeTime))
        .Append(Tweens::Scale(t, kSwell, kSwellTime))
        .AppendInterval(kShortPause);
    for (float angle : kWobble)
        seq.Append(Tweens::Rotate(t, angle, rotateDuration));
    seq.AppendInterval(kPause);
    for (float angle : kSmallerWobble)
        seq.Append(Tweens::Rotate(t, angle, rotateDuration));
    seq.AppendInterval(kPause);
    for (float angle : kSettle)
        seq.Append(Tweens::Rotate(t, angle, rotateDuration));
    // By now the wobble has ended at angle 0, and the scale ends at 1, so each restart begins from
    // rest.
    seq.AppendInterval(kShortPause)
        .Append(Tweens::Scale(t, kPop, kPopTime))
        .AppendInterval(kPause)
        .Append(Tweens::Scale(t, kRest, kRestTime))
        .AppendInterval(tweenDelay)
        .SetLoops(Tweener::kEndless, LoopType::Restart);
}

void UIUpgradeIconTween::OnDestroy() { seq.Kill(); }

void UIUpgradeIconTween::Configure(const Properties& props)
{
    props.Read("tweenDelay", tweenDelay);
    props.Read("rotateDuration", rotateDuration);
}

}  // namespace tov
