/*
 * Holds a hint arrow at its remembered resting pose and swings it endlessly from there. Waking
 * records the pose, Init restarts the motion from it, and hiding puts it back, so Awake must run
 * before either of the others.
 */
#include "world/box/BoxArrow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace tov {
void BoxArrow::Awake()
{
    rest = transform().localPosition();
    restScale = transform().localScale();
}

void BoxArrow::Configure(const Properties& props)
{
    props.Read("targetY", targetY);
    props.Read("targetScale", targetScale);
    props.Read("duration", duration);
}

void BoxArrow::Init()
{
    gameObject().SetActive(true);
    // The old tweens end before the pose is restored, or one still running could move it off
    // again.
    bob.Kill();
    swell.Kill();
    transform().SetLocalPosition(rest);
    transform().SetLocalScale(restScale);
    bob = Tweens::LocalMoveY(transform(), rest.y + targetY, duration)
              .SetEase(Ease::InOutSine)
              .SetLoops(Tweener::kEndless, LoopType::Yoyo);
    if (targetScale != glm::vec3(1))
        swell = Tweens::Scale(transform(), restScale * targetScale, duration)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(Tweener::kEndless, LoopType::Yoyo);
}

// A hidden arrow stops bobbing, so it rests where it belongs when it shows again.
void BoxArrow::OnDisable()
{
    bob.Kill();
    swell.Kill();
    transform().SetLocalPosition(rest);
    transform().SetLocalScale(restScale);
}

}  // namespace tov
