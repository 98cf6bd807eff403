#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include "engine/core/Routine.h"

namespace tov {

class RectTransform;

/// Moves a screen rectangle along a quadratic curve, as a routine that the caller runs.
class BezierMove {
public:
    using Graph = std::function<float(float)>;

    /// From `from` towards `to`, pulled towards `center`, over `time` seconds of game time; `graph`
    /// reshapes the progress (none: as it comes). It ends exactly on `to`, then runs `callback`.
    /// A rectangle destroyed on the way ends the routine without the callback.
    static Routine MoveCo(RectTransform& rt, float from_x, float from_y, float to_x, float to_y, float center_x,
                          float center_y, float time, std::function<void()> callback = nullptr,
                          Graph graph = nullptr);

    /// Runs `MoveCo` on the screen registry's object, so that it outlives its caller.
    static void Move(RectTransform& rt, float from_x, float from_y, float to_x, float to_y, float center_x,
                     float center_y, float time, std::function<void()> callback = nullptr, Graph graph = nullptr);

    /// The point of the curve at progress s.
    static glm::vec2 Point(glm::vec2 from, glm::vec2 center, glm::vec2 to, float s);

private:
    static Routine Run(Ref<RectTransform> rt, glm::vec2 from, glm::vec2 center, glm::vec2 to, float time,
                       std::function<void()> callback, Graph graph);
};

}  // namespace tov
