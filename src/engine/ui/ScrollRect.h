#pragma once
#include <string>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"
#include "platform/Geometry.h"

namespace tov {

class Scrollbar;

/// A view that scrolls its content, a child of its viewport, by dragging (with inertia, and
/// elastic past the ends) and by the wheel. The viewport is its own object unless `viewport` names
/// one; a `RectMask` there clips the content. Scrollbars, when named, follow and steer it.
class ScrollRect : public Component, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Seconds the content takes to spring back inside the view after being pulled past an end.
    float elasticity = 0.1f;
    /// The share of the speed that is left after a second of gliding.
    float decelerationRate = 0.135f;
    /// Canvas units the content moves for one wheel step.
    float scrollSensitivity = 60;
    Event<glm::vec2> onValueChanged;

    RectTransform* content() const { return contentRect.get(); }
    void SetContent(RectTransform* rt) { contentRect = rt; }
    /// Where the view lies in the content, 0..1 on each axis: x 0 at the left, y 1 at the top.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    glm::vec2 velocity() const { return speed; }
    void StopMovement() { speed = {0, 0}; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(float wheelSteps) override;
    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    /// How far the content must move to come back inside the view, were it shifted by `shift`.
    glm::vec2 OffsetFor(glm::vec2 shift) const;
    void SetContentPosition(glm::vec2 p);
    glm::vec2 PointerInView(glm::vec2 canvasPoint) const;
    void UpdateScrollbars();

    std::string contentName, viewportName, horizontalBarName, verticalBarName;
    Ref<RectTransform> contentRect, viewportRect;
    Ref<Scrollbar> horizontalBar, verticalBar;
    bool dragging = false;
    glm::vec2 dragStartPointer{0, 0}, dragStartContent{0, 0};
    glm::vec2 speed{0, 0};
    glm::vec2 lastPosition{0, 0};
    glm::vec2 springSpeed{0, 0};
};

}  // namespace tov
