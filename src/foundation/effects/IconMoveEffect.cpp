/*
 * Moves an icon in two tweens, a random burst from the start widget and a dive into the target,
 * then runs the caller's action and returns the copy to EffectManager. Set prepares everything and
 * stores the ending in finish, which both a completed dive and a vanished target lead to.
 */
#include "foundation/effects/IconMoveEffect.h"
#include <utility>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "foundation/effects/EffectManager.h"

namespace tov {
namespace {
Image* ImageOf(GameObject& root, const char* name)
{
    GameObject* o = root.FindDeep(name);
    Image* image = o ? o->GetComponent<Image>() : nullptr;
    if (image == nullptr)
        Log::Error("{}: the effect needs a child {} with an image", root.name, name);
    return image;
}
}  // namespace

void IconMoveEffect::Init()
{
    gemIcon = ImageOf(gameObject(), "gemIcon");
    goldIcon = ImageOf(gameObject(), "goldIcon");
}

void IconMoveEffect::Set(Transform& start, glm::vec2 offset, Transform& target, bool gem,
                         std::function<void()> callback)
{
    Image* shown = gem ? gemIcon : goldIcon;
    if (gemIcon)
        gemIcon->gameObject().SetActive(gem);
    if (goldIcon)
        goldIcon->gameObject().SetActive(!gem);
    if (shown)
        shown->color = Color::White();
    // The caller's action runs before the give-back, while the copy is still taken.
    finish = [this, cb = std::move(callback)] {
        if (cb)
            cb();
        EffectManager::Push(*this);
    };
    // Hanging the copy under the start widget first makes the offset count from there; the canvas
    // then takes over, so the burst is not tied to the widget.
    gameObject().SetParent(&start.gameObject(), false);
    transform().SetLocalPosition(glm::vec3(offset, 0));
    gameObject().SetParent(EffectManager::Instance().effectCanvas, true);
    transform().SetLocalScale(1);
    const float across = Random::Range(-kBurstReach.x, kBurstReach.x);
    const float up = Random::Range(-kBurstReach.y, kBurstReach.y);
    // The target may be destroyed during the 0.6 s burst, hence the checked handle; the icon then
    // ends without a dive.
    Ref<Transform> goal(target);
    auto dive = [this, goal] {
        if (goal)
            Dive(*goal);
        else
            finish();
    };
    Tweens::LocalMove(transform(), transform().localPosition() + glm::vec3(across, up, 0), kBurstSeconds)
        .OnComplete(dive);
}

void IconMoveEffect::Dive(Transform& target)
{
    // Under the target, local zero is the target's own origin, so the dive also follows a counter
    // that moves.
    gameObject().SetParent(&target.gameObject(), true);
    transform().SetLocalScale(1);
    Tweens::LocalMove(transform(), glm::vec3(0), kDiveSeconds).SetEase(Ease::InQuint).OnComplete([this] {
        // Runs a local copy, because finish gives this object back and a new Set could replace the
        // stored function while it is still running.
        const auto done = finish;
        done();
    });
}

}  // namespace tov
