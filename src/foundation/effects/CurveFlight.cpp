/*
 * Moves a transform along a quadratic curve frame by frame, then hands it to a tween for the last
 * stretch into the target. ControlPoint and EndPoint derive the curve from start and target alone,
 * so CoBezierMove computes them once, from where the transform stands when the routine begins.
 */
#include "foundation/effects/CurveFlight.h"
#include <algorithm>
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/widgets/BezierMove.h"

namespace tov {
namespace {
constexpr float kBendAcross = 0.3f;
constexpr float kBendDown = 0.15f;
constexpr float kEndAcross = 0.6f;

float SideOf(bool byLeft) { return byLeft ? 1.f : -1.f; }
}  // namespace

glm::vec2 CurveFlight::ControlPoint(glm::vec2 start, glm::vec2 target, bool byLeft)
{
    const glm::vec2 d = target - start;
    const float s = SideOf(byLeft);
    // From (0, 0) to (100, 200) with byLeft the bend is (30, -30), on the far side from the
    // target's height; without byLeft both offsets flip, giving (-30, 30).
    return {start.x + kBendAcross * s * d.x, start.y - kBendDown * s * d.y};
}

glm::vec2 CurveFlight::EndPoint(glm::vec2 start, glm::vec2 target, bool byLeft)
{
    const glm::vec2 d = target - start;
    // The same flight with byLeft ends its curve at (60, 0), leaving all of the height to the
    // final pull.
    return {start.x + kEndAcross * SideOf(byLeft) * d.x, start.y};
}

Routine CurveFlight::CoBezierMove(Ref<Transform> t, glm::vec2 targetPoint, bool bCurveByLeft,
                                  std::function<void()> callback, float duration)
{
    if (!t)
        co_return;
    const glm::vec2 start(t->position());
    const glm::vec2 bend = ControlPoint(start, targetPoint, bCurveByLeft);
    const glm::vec2 end = EndPoint(start, targetPoint, bCurveByLeft);
    float elapsed = 0;
    // A duration of 0 skips the loop, and with it the division, and goes straight to the pull.
    while (elapsed < duration) {
        const float u = std::clamp(elapsed / duration, 0.f, 1.f);
        t->SetPosition(glm::vec3(BezierMove::Point(start, bend, end, u), 0));
        elapsed += Time::deltaTime();
        co_await NextFrame{};
        // The transform may be destroyed while the routine waits, so the handle is tested again
        // before it is used.
        if (!t)
            co_return;
    }
    Tweens::Move(*t, glm::vec3(targetPoint, 0), kPullSeconds)
        .SetEase(Ease::InBack)
        .OnComplete(std::move(callback));
}

}  // namespace tov
