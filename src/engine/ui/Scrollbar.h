#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tov {

/// A bar with a handle whose value 0..1 scrolls a view; dragging the handle changes the value.
class Scrollbar : public Component {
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

private:
    float current = 0;
};

}  // namespace tov
