#include "engine/ui/ScrollRect.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Properties.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/NamedObject.h"
#include "engine/ui/Scrollbar.h"

namespace tov {
namespace {

/// Below this speed (canvas units a second) gliding stops.
constexpr float kRestSpeed = 1;
/// Closer than this to its place, springing content snaps there.
constexpr float kSnapDistance = 0.5f;
/// How quickly the measured drag speed follows the pointer.
constexpr float kSpeedFollow = 10;
/// Closer than this to an end counts as at the end (the rectangles' sums round).
constexpr float kEdgeSlack = 0.01f;
/// How stiff the pull past an end feels: the share of the pull that shows at first.
constexpr float kRubberStiffness = 0.55f;

/// How far content pulled `overStretch` past an end shows, for a view `viewSize` long.
float RubberDelta(float overStretch, float viewSize)
{
    if (viewSize <= 0)
        return 0;
    const float pulled = 1 - 1 / (std::abs(overStretch) * kRubberStiffness / viewSize + 1);
    return pulled * viewSize * (overStretch < 0 ? -1.f : 1.f);
}

/// Moves towards a target like a critically damped spring that settles in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

Rect Shift(Rect r, glm::vec2 d) { return {r.x + d.x, r.y + d.y, r.w, r.h}; }

}  // namespace

void ScrollRect::Awake()
{
    if (GameObject* v = FindNamedBelow(gameObject(), viewportName, "scroll view's viewport"))
        viewportRect = dynamic_cast<RectTransform*>(&v->transform());
    if (GameObject* c = FindNamedBelow(gameObject(), contentName, "scroll view's content"))
        contentRect = dynamic_cast<RectTransform*>(&c->transform());
    const std::pair<std::string*, Ref<Scrollbar>*> bars[] = {{&horizontalBarName, &horizontalBar},
                                                            {&verticalBarName, &verticalBar}};
    for (auto [name, bar] : bars) {
        GameObject* o = FindNamedBelow(gameObject(), *name, "scroll view's scrollbar");
        Scrollbar* s = o ? o->GetComponent<Scrollbar>() : nullptr;
        if (s == nullptr)
            continue;
        *bar = s;
        const int axis = bar == &horizontalBar ? 0 : 1;
        s->onValueChanged.AddListener([self = Ref<ScrollRect>(this), axis](float v) {
            if (ScrollRect* me = self.get()) {
                glm::vec2 p = me->normalizedPosition();
                p[axis] = v;
                me->SetNormalizedPosition(p);
            }
        });
    }
    if (RectTransform* c = content())
        lastPosition = c->anchoredPosition;
    UpdateScrollbars();  // the content may have grown or shrunk without moving
}

RectTransform* ScrollRect::View() const
{
    if (RectTransform* v = viewportRect.get())
        return v;
    return dynamic_cast<RectTransform*>(&transform());
}

Rect ScrollRect::ViewBounds() const
{
    RectTransform* v = View();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const
{
    // The content is a child of the viewport, so its rectangle sits at its local position there.
    RectTransform* c = content();
    if (c == nullptr)
        return {};
    const Rect r = c->rect();
    const glm::vec3 at = c->localPosition();
    return {at.x + r.x, at.y + r.y, r.w, r.h};
}

glm::vec2 ScrollRect::OffsetFor(glm::vec2 shift) const
{
    const Rect v = ViewBounds();
    const Rect c = Shift(ContentBounds(), shift);
    glm::vec2 off{0, 0};
    const bool on[2] = {horizontal, vertical};
    const float vMin[2] = {v.x, v.y}, vMax[2] = {v.xMax(), v.yMax()};
    const float cMin[2] = {c.x, c.y}, cMax[2] = {c.xMax(), c.yMax()};
    for (int a = 0; a < 2; ++a) {
        if (!on[a])
            continue;
        // Content shorter than the view rests at the start: the left edge, or the top.
        if (cMax[a] - cMin[a] <= vMax[a] - vMin[a])
            off[a] = a == 0 ? vMin[a] - cMin[a] : vMax[a] - cMax[a];
        else if (cMin[a] > vMin[a])
            off[a] = vMin[a] - cMin[a];
        else if (cMax[a] < vMax[a])
            off[a] = vMax[a] - cMax[a];
        if (std::abs(off[a]) < kEdgeSlack)
            off[a] = 0;
    }
    return off;
}

void ScrollRect::SetContentPosition(glm::vec2 p)
{
    RectTransform* c = content();
    if (c == nullptr)
        return;
    if (!horizontal)
        p.x = c->anchoredPosition.x;
    if (!vertical)
        p.y = c->anchoredPosition.y;
    if (p == c->anchoredPosition)
        return;
    c->anchoredPosition = p;
    UpdateScrollbars();
    onValueChanged.Invoke(normalizedPosition());
}

glm::vec2 ScrollRect::normalizedPosition() const
{
    const Rect v = ViewBounds(), c = ContentBounds();
    glm::vec2 n{0, 1};
    if (c.w > v.w)
        n.x = std::clamp((v.x - c.x) / (c.w - v.w), 0.f, 1.f);
    if (c.h > v.h)
        n.y = std::clamp((v.y - c.y) / (c.h - v.h), 0.f, 1.f);
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n)
{
    RectTransform* content = this->content();
    if (content == nullptr)
        return;
    const Rect v = ViewBounds(), c = ContentBounds();
    glm::vec2 shift{0, 0};
    if (c.w > v.w)
        shift.x = (v.x - std::clamp(n.x, 0.f, 1.f) * (c.w - v.w)) - c.x;
    if (c.h > v.h)
        shift.y = (v.y - std::clamp(n.y, 0.f, 1.f) * (c.h - v.h)) - c.y;
    StopMovement();
    SetContentPosition(content->anchoredPosition + shift);
}

glm::vec2 ScrollRect::PointerInView(glm::vec2 canvasPoint) const
{
    RectTransform* v = View();
    return v ? glm::vec2(v->InverseTransformPoint({canvasPoint, 0})) : canvasPoint;
}

void ScrollRect::OnPointerDown(const PointerEventData&) { StopMovement(); }

void ScrollRect::OnBeginDrag(const PointerEventData& e)
{
    if (content() == nullptr)
        return;
    dragging = true;
    StopMovement();
    dragStartPointer = PointerInView(e.pressPosition);
    dragStartContent = content()->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& e)
{
    RectTransform* c = content();
    if (!dragging || c == nullptr)
        return;
    glm::vec2 target = dragStartContent + (PointerInView(e.position) - dragStartPointer);
    const glm::vec2 offset = OffsetFor(target - c->anchoredPosition);
    // Past an end the content follows the pointer less and less, as if on a band.
    const Rect v = ViewBounds();
    const float viewSize[2] = {v.w, v.h};
    for (int a = 0; a < 2; ++a)
        if (offset[a] != 0)
            target[a] = target[a] + offset[a] - RubberDelta(offset[a], viewSize[a]);
    SetContentPosition(target);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(float wheelSteps)
{
    RectTransform* c = content();
    if (c == nullptr)
        return;
    glm::vec2 delta{0, 0};
    // A step away from the user shows what lies above (or, in a row, to the left).
    if (vertical)
        delta.y = -wheelSteps * scrollSensitivity;
    else if (horizontal)
        delta.x = wheelSteps * scrollSensitivity;
    StopMovement();
    SetContentPosition(c->anchoredPosition + delta + OffsetFor(delta));
}

void ScrollRect::LateUpdate()
{
    RectTransform* c = content();
    if (c == nullptr)
        return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0)
        return;
    const glm::vec2 offset = OffsetFor({0, 0});
    glm::vec2 p = c->anchoredPosition;
    if (!dragging) {
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0) {
                const float target = p[a] + offset[a];
                p[a] = SmoothDamp(p[a], target, springSpeed[a], elasticity, dt);
                if (std::abs(target - p[a]) < kSnapDistance)
                    p[a] = target;
                speed[a] = 0;
            } else if (inertia) {
                speed[a] *= std::pow(decelerationRate, dt);
                if (std::abs(speed[a]) < kRestSpeed)
                    speed[a] = 0;
                p[a] += speed[a] * dt;
                springSpeed[a] = 0;
            } else {
                speed[a] = 0;
            }
        }
        // Gliding stops at an end rather than running past it, then springs back from there.
        SetContentPosition(p);
    } else if (inertia) {
        const glm::vec2 measured = (p - lastPosition) / dt;
        speed += (measured - speed) * std::min(1.f, dt * kSpeedFollow);
    }
    lastPosition = c->anchoredPosition;
    UpdateScrollbars();  // the content may have grown or shrunk without moving
}

void ScrollRect::UpdateScrollbars()
{
    const Rect v = ViewBounds(), c = ContentBounds();
    const glm::vec2 n = normalizedPosition();
    if (Scrollbar* h = horizontalBar.get()) {
        h->size = c.w > 0 ? std::clamp(v.w / c.w, 0.f, 1.f) : 1;
        h->SetValueWithoutNotify(n.x);
    }
    if (Scrollbar* s = verticalBar.get()) {
        s->size = c.h > 0 ? std::clamp(v.h / c.h, 0.f, 1.f) : 1;
        s->SetValueWithoutNotify(n.y);
    }
}

void ScrollRect::Configure(const Properties& props)
{
    props.Read("horizontal", horizontal);
    props.Read("vertical", vertical);
    props.Read("inertia", inertia);
    props.Read("elasticity", elasticity);
    props.Read("decelerationRate", decelerationRate);
    props.Read("scrollSensitivity", scrollSensitivity);
    props.Read("content", contentName);
    props.Read("viewport", viewportName);
    props.Read("horizontalScrollbar", horizontalBarName);
    props.Read("verticalScrollbar", verticalBarName);
}

}  // namespace tov
