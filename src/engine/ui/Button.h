#pragma once
#include <string>
#include "engine/core/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/core/Component.h"

namespace tov {

class Image;

/// A pressable control. Its look follows its state: the target image swaps to the pressed or the
/// disabled picture when those are set (`pressedSprite`, `disabledSprite`). A click is a press and
/// a release over it; press and release events are sent too.
class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    bool interactable() const { return canInteract; }
    void SetInteractable(bool on);
    /// Interactable, active, and not locked by a canvas group above it.
    bool IsInteractableInHierarchy() const;
    bool pressed() const { return isPressed; }

    Image* targetGraphic = nullptr;  ///< the image on the same object unless set
    std::string normalSprite, pressedSprite, disabledSprite;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Refresh();
    bool canInteract = true;
    bool isPressed = false;
};

}  // namespace tov
