#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace tov {

class RollingRect;

/// Sits on something pressable inside a carousel page and hands its presses on to the carousel,
/// so that a swipe that starts on a button still turns the page.
class OnPointerLink : public Component, public IPointerDownHandler {
public:
    Ref<RollingRect> rollingRt;

    void OnPointerDown(const PointerEventData& e) override;
    bool isDown() const { return pressed; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool pressed = false;
};

}  // namespace tov
