/*
 * Swings a transform's scale around the value captured at the start, adding the kick times a
 * decaying sine wave.
 */
#include "engine/tween/PunchTween.h"
#include <algorithm>
#include <numbers>
#include "engine/core/Transform.h"

namespace tov {

PunchTween::PunchTween(Transform& target, glm::vec3 kick, float seconds, int swings, float elastic)
    : TweenCore(target, seconds), transform(target), punch(kick), vibrato(std::max(swings, 1)),
      elasticity(std::clamp(elastic, 0.f, 1.f))
{
    // Shape expects linear progress; an ease would make the swings uneven in time.
    ease = Ease::Linear;
}

// With one swing and elasticity 0.5, t = 0.25 gives 1 × 0.75 = 0.75, and t = 0.75 gives -1 × 0.5 ×
// 0.25 = -0.125.
float PunchTween::Shape(float t, int swings, float elastic)
{
    if (t <= 0 || t >= 1)
        return 0;
    const float wave = std::sin(2 * std::numbers::pi_v<float> * float(swings) * t);
    const float swing = wave >= 0 ? wave : wave * elastic;
    return swing * (1 - t);
}

void PunchTween::Capture() { base = transform.localScale(); }

void PunchTween::Apply(float progress, long long)
{
    transform.SetLocalScale(base + punch * Shape(progress, vibrato, elasticity));
}

}  // namespace tov
