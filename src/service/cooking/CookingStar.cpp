/*
 * Shows a star's state by scale and colour: scale 0 hides it, growing to 1 shows it, and green
 * marks the full set.
 */
#include "service/cooking/CookingStar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace tov {
namespace {
constexpr Color kAllEarned{0, 1, 0, 1};
}  // namespace

void CookingStar::Awake()
{
    if (star == nullptr)
        star = gameObject().GetComponentInChildren<Image>(true);
}

void CookingStar::Off()
{
    // A grow tween still running would enlarge the star again after it was hidden.
    Tweens::KillTweensOf(transform());
    transform().SetLocalScale({0, 0, 0});
}

void CookingStar::On()
{
    Tweens::KillTweensOf(transform());
    Tweens::Scale(transform(), glm::vec3(1), kGrowSeconds);
}

void CookingStar::Max()
{
    if (star)
        star->color = kAllEarned;
}

}  // namespace tov
