/*
 * Turns a value in 0..1 into the anchors of a handle, and drags of that handle back into values.
 * Awake looks the handle up by the name that Configure reads, so the name has to be set by then.
 * Setting a value only marks the bar dirty; LateUpdate then moves the handle, so several changes
 * in one frame cost one Rebuild.
 */
#include "engine/ui/Scrollbar.h"
#include <algorithm>
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/ui/NamedObject.h"

namespace tov {

void Scrollbar::Awake()
{
    if (GameObject* h = FindNamedBelow(gameObject(), handleName, "scrollbar handle"))
        handle = dynamic_cast<RectTransform*>(&h->transform());
    Rebuild();
}

void Scrollbar::SetValue(float v)
{
    const float before = current;
    SetValueWithoutNotify(v);
    // Compared after clamping, so a push past an end, such as 1.5 while the value is 1, tells
    // nobody.
    if (current != before)
        onValueChanged.Invoke(current);
}

void Scrollbar::SetValueWithoutNotify(float v)
{
    current = std::clamp(v, 0.f, 1.f);
    dirty = true;
}

void Scrollbar::Rebuild()
{
    dirty = false;
    RectTransform* h = handle.get();
    if (h == nullptr)
        return;
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const float share = std::clamp(size, 0.f, 1.f);
    // The handle slides over what its own share leaves free: value 0.5 and size 0.2 give anchors
    // from 0.4 to 0.6, and value 1 ends exactly at 1.
    const float from = current * (1 - share);
    h->anchorMin = {0, 0};
    h->anchorMax = {1, 1};
    h->anchorMin[axis] = from;
    h->anchorMax[axis] = from + share;
    h->sizeDelta = {0, 0};
    h->anchoredPosition = {0, 0};
}

void Scrollbar::LateUpdate()
{
    if (dirty)
        Rebuild();
}

void Scrollbar::OnBeginDrag(const PointerEventData&) { dragStartValue = current; }

void Scrollbar::OnDrag(const PointerEventData& e)
{
    RectTransform* h = handle.get();
    const GameObject* area = h ? h->gameObject().parent() : nullptr;
    auto* areaRect = area ? dynamic_cast<const RectTransform*>(&area->transform()) : nullptr;
    if (areaRect == nullptr)
        return;
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const float travel = areaRect->size()[axis] * (1 - std::clamp(size, 0.f, 1.f));
    // A handle that fills its area has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0)
        return;
    const glm::vec3 now = areaRect->InverseTransformPoint({e.position, 0});
    const glm::vec3 then = areaRect->InverseTransformPoint({e.pressPosition, 0});
    // Measured from the press rather than the last event, so clamping at an end adds no drift. In
    // an area 200 long with size 0.2 the travel is 160, and 40 units of drag add 0.25.
    SetValue(dragStartValue + (now[axis] - then[axis]) / travel);
}

void Scrollbar::Configure(const Properties& props)
{
    std::string d;
    if (props.Read("direction", d)) {
        if (d == "leftToRight")
            direction = Direction::LeftToRight;
        else if (d == "bottomToTop")
            direction = Direction::BottomToTop;
        else
            props.Fail("direction", "is not leftToRight or bottomToTop");
    }
    float v = current;
    if (props.Read("value", v))
        SetValueWithoutNotify(v);
    props.Read("size", size);
    props.Read("handle", handleName);
}

}  // namespace tov
