/*
 * Turns pointer events into a pressed state and the press, release and click events, and shows the
 * state by a sprite and by lowering a face object. `Configure` has to come before `Awake`, which
 * looks the face up by name and notes its resting place. State changes then go through `Refresh`,
 * which works out the whole look anew.
 */
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedObject.h"

namespace tov {

void Button::Awake()
{
    if (targetGraphic == nullptr)
        targetGraphic = GetComponent<Image>();
    // Without a configured name, the sprite the image already shows becomes the normal one, so
    // that a release can bring it back.
    if (normalSprite.empty() && targetGraphic && targetGraphic->sprite())
        normalSprite = targetGraphic->sprite()->name;
    if (GameObject* f = FindNamedBelow(gameObject(), faceName, "button face"))
        if (auto* rt = dynamic_cast<RectTransform*>(&f->transform())) {
            face = rt;
            faceRest = rt->anchoredPosition;
        }
    Refresh();
}

void Button::SetInteractable(bool on)
{
    if (canInteract == on)
        return;
    canInteract = on;
    if (!on)
        isPressed = false;
    Refresh();
}

bool Button::IsInteractableInHierarchy() const
{
    if (!canInteract || !isActiveAndEnabled())
        return false;
    // Starts at the button's own object and climbs to the root; a single enabled group that is not
    // interactable blocks it.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
            return false;
    return true;
}

void Button::OnPointerDown(const PointerEventData&)
{
    if (!IsInteractableInHierarchy())
        return;
    isPressed = true;
    Refresh();
    onPress.Invoke();
}

void Button::OnPointerUp(const PointerEventData&)
{
    // Asks only whether a press was accepted, so a release still arrives if a group above was
    // blocked meanwhile. `SetInteractable(false)` and `OnDisable` clear the press, and no
    // `onRelease` follows then.
    if (!isPressed)
        return;
    isPressed = false;
    Refresh();
    onRelease.Invoke();
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (IsInteractableInHierarchy())
        onClick.Invoke();
}

void Button::OnDisable()
{
    isPressed = false;
    if (IsAlive())
        Refresh();
}

void Button::Refresh()
{
    // Measured from the resting place, not the current one, so presses never add up: rest y 10 and
    // drop 4 give 6 when pressed and 10 again after.
    if (RectTransform* f = face.get())
        f->anchoredPosition = faceRest - glm::vec2(0, isPressed ? faceDrop : 0);
    if (targetGraphic != targetSeen) {
        targetSeen = targetGraphic;
        target = targetGraphic;
    }
    Image* image = target.get();
    if (image == nullptr)
        return;
    const std::string* name = &normalSprite;
    // Looks at the button's own flag only, so a blocking group does not bring up the disabled
    // sprite. A state without a sprite of its own keeps the normal one.
    if (!canInteract && !disabledSprite.empty())
        name = &disabledSprite;
    else if (isPressed && !pressedSprite.empty())
        name = &pressedSprite;
    if (!name->empty() && (!image->sprite() || image->sprite()->name != *name))
        image->SetSprite(std::string_view(*name));
}

void Button::Configure(const Properties& props)
{
    props.Read("interactable", canInteract);
    props.Read("normalSprite", normalSprite);
    props.Read("pressedSprite", pressedSprite);
    props.Read("disabledSprite", disabledSprite);
    props.Read("face", faceName);
    props.Read("faceDrop", faceDrop);
}

}  // namespace tov
