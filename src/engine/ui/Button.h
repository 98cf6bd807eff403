#pragma once
#include <string>
#include <glm/vec2.hpp>
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace tov {


/// A pressable control. Its look follows its state: the target image swaps to the pressed or the
/// disabled picture when those are set (`pressedSprite`, `disabledSprite`). A click is a press and
/// a release over it; press and release events are sent too. A button may name a child as its
/// `face`, which sinks by `faceDrop` units while pressed.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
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
    float faceDrop = 8;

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
    std::string faceName;
    Ref<RectTransform> face;
    // `targetGraphic` is a plain pointer that callers may set; it is only used through a checked
    // handle, so that a destroyed image is never touched.
    Ref<Image> target;
    Image* targetSeen = nullptr;
    glm::vec2 faceRest{0, 0};
};

}  // namespace tov
