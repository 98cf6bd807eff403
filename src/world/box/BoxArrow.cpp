#include "world/box/BoxArrow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace tov {
namespace {
constexpr float kBobHeight = 16;
constexpr float kBobSeconds = 0.45f;
}  // namespace

void BoxArrow::Awake() { rest = transform().localPosition(); }

void BoxArrow::Init()
{
    gameObject().SetActive(true);
    bob.Kill();
    transform().SetLocalPosition(rest);
    bob = Tweens::LocalMoveY(transform(), rest.y + kBobHeight, kBobSeconds)
              .SetEase(Ease::InOutSine)
              .SetLoops(Tweener::kEndless, LoopType::Yoyo);
}

// A hidden arrow stops bobbing, so it rests where it belongs when it shows again.
void BoxArrow::OnDisable()
{
    bob.Kill();
    transform().SetLocalPosition(rest);
}

}  // namespace tov
