#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "platform/Geometry.h"

namespace tov {

class Button;
class Image;

/// Tints a button's image towards a pressed colour while it is held, and back when let go.
class ButtonColorTween : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Color pressed = Color::White();
    float transitionTime = 0.2f;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void Configure(const Properties& props) override;

    const Color& origin() const { return originColor; }

protected:
    void Awake() override;

private:
    void TintTo(const Color& color);

    Button* button = nullptr;
    Image* image = nullptr;
    Color originColor = Color::White();
};

}  // namespace tov
