#pragma once
#include <string>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace tov {


/// A bar with a handle whose value 0..1 scrolls a view; dragging the handle changes the value.
/// The handle is a child named by `handle`; it slides inside its own parent's rectangle.
class Scrollbar : public Component, public IDragHandler {
public:
    enum class Direction { LeftToRight, BottomToTop };
    Direction direction = Direction::LeftToRight;
    float value() const { return current; }
    /// Sets the value (clamped to 0..1) and tells the listeners.
    void SetValue(float v);
    /// Sets it without telling anybody.
    void SetValueWithoutNotify(float v);
    /// Moves the handle to the value now rather than at the next layout.
    void Rebuild();
    float size = 0.2f;  ///< the handle's share of the bar
    Event<float> onValueChanged;
    void Configure(const Properties& props) override;

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float current = 0;
    bool dirty = true;
    std::string handleName;
    Ref<RectTransform> handle;
    float dragStartValue = 0;
};

}  // namespace tov
