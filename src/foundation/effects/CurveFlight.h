#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace tov {

class Transform;

/// The swing that flying rewards take into their counter: a quadratic curve that bows out to one
/// side and comes back to the starting height, then a short pull into the target.
class CurveFlight {
public:
    /// Seconds of the final pull into the target.
    static constexpr float kPullSeconds = 0.5f;

    /// The curve's bend and end for a flight from `start` to `target`; `byLeft` picks the side.
    static glm::vec2 ControlPoint(glm::vec2 start, glm::vec2 target, bool byLeft);
    static glm::vec2 EndPoint(glm::vec2 start, glm::vec2 target, bool byLeft);

    /// Flies `t` (its position) along the curve for `duration` seconds of game time, then pulls it
    /// into `targetPoint` and runs `callback`. The routine holds the transform by a checked handle: a
    /// transform destroyed on the way ends it without `callback`.
    static Routine CoBezierMove(Ref<Transform> t, glm::vec2 targetPoint, bool bCurveByLeft,
                                std::function<void()> callback, float duration);
};

}  // namespace tov
