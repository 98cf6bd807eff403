/*
 * Moves a rectangle along a quadratic curve, one step a frame, until the time is up. Both entry
 * points lead to the same routine; Move also starts it on the UIHandler, so the motion does not
 * depend on the caller's own routines.
 */
#include "foundation/ui/widgets/BezierMove.h"
#include "foundation/ui/UIHandler.h"
#include <algorithm>
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tov {

glm::vec2 BezierMove::Point(glm::vec2 from, glm::vec2 center, glm::vec2 to, float s)
{
    // Blends along both legs, then between the results: from (0,0), center (10,20), to (20,0) at s
    // 0.5 gives (5,10) and (15,10), hence (10,10).
    const glm::vec2 a = from + s * (center - from);
    const glm::vec2 b = center + s * (to - center);
    return a + s * (b - a);
}

Routine BezierMove::MoveCo(RectTransform& rt, float from_x, float from_y, float to_x, float to_y, float center_x,
                           float center_y, float time, std::function<void()> callback, Graph graph)
{
    // The routine holds a checked handle rather than the reference, which it may outlive.
    return Run(Ref<RectTransform>(rt), {from_x, from_y}, {center_x, center_y}, {to_x, to_y}, time,
               std::move(callback), std::move(graph));
}

void BezierMove::Move(RectTransform& rt, float from_x, float from_y, float to_x, float to_y, float center_x,
                      float center_y, float time, std::function<void()> callback, Graph graph)
{
    UIHandler::Instance().StartRoutine(
        MoveCo(rt, from_x, from_y, to_x, to_y, center_x, center_y, time, std::move(callback), std::move(graph)));
}

Routine BezierMove::Run(Ref<RectTransform> rt, glm::vec2 from, glm::vec2 center, glm::vec2 to, float time,
                        std::function<void()> callback, Graph graph)
{
    if (!graph)
        graph = [](float t) { return t; };
    float elapsed = 0;
    if (!rt)
        co_return;
    rt->anchoredPosition = from;
    elapsed += Time::deltaTime();
    // A time of zero or less skips the loop, and with it the division, and goes straight to the
    // end point.
    while (elapsed < time) {
        co_await NextFrame{};
        if (!rt)
            co_return;
        // The clamp keeps a graph that overshoots 0 to 1 on the curve.
        const float s = std::clamp(graph(elapsed / time), 0.f, 1.f);
        rt->anchoredPosition = Point(from, center, to, s);
        elapsed += Time::deltaTime();
    }
    rt->anchoredPosition = to;
    if (callback)
        callback();
}

}  // namespace tov
