/*
 * Tints the image while an interactable button is pressed and returns it to the colour it had when
 * the component woke.
 */
#include "foundation/ui/widgets/ButtonColorTween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tov {
namespace {
// Each change takes half the transition: down on press, up on release.
constexpr float kHalf = 0.5f;
}  // namespace

void ButtonColorTween::Awake()
{
    button = GetComponent<Button>();
    image = GetComponent<Image>();
    if (image)
        originColor = image->color;
}

void ButtonColorTween::TintTo(const Color& color)
{
    // With the default transition of 0.2 s each direction takes 0.1 s.
    if (image)
        Tweens::ColorTo(*image, color, transitionTime * kHalf);
}

void ButtonColorTween::OnPointerDown(const PointerEventData&)
{
    if (button && button->interactable())
        TintTo(pressed);
}

// Release does not ask whether the button is interactable, so one disabled while held still gets
// its colour back.
void ButtonColorTween::OnPointerUp(const PointerEventData&) { TintTo(originColor); }

void ButtonColorTween::Configure(const Properties& props)
{
    props.Read("pressed", pressed);
    props.Read("transitionTime", transitionTime);
}

}  // namespace tov
