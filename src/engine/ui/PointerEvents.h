#pragma once
#include <glm/vec2.hpp>

namespace tov {

/// What a pointer handler is told, in canvas units.
struct PointerEventData {
    glm::vec2 position{};
    glm::vec2 pressPosition{};
    glm::vec2 delta{};
};

// Components that take pointer input implement these; the event system finds them on the
// topmost raycast target under the pointer and its parents.
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& e) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& e) {}
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(float wheelSteps) = 0;
};

}  // namespace tov
