#include "foundation/ui/widgets/OnPointerLink.h"
#include "engine/core/Input.h"
#include "foundation/ui/widgets/RollingRect.h"

namespace tov {

void OnPointerLink::OnPointerDown(const PointerEventData& e)
{
    if (pressed)
        return;
    if (rollingRt && !rollingRt->isDown())
        rollingRt->OnPointerDown(e);
    pressed = true;
}

void OnPointerLink::Update()
{
    // The release may land anywhere, so it is watched for rather than waited for as an event.
    if (!pressed || !Input::pointerReleasedThisFrame())
        return;
    pressed = false;
    if (rollingRt) {
        PointerEventData e;
        e.position = Input::pointerPosition();
        rollingRt->OnPointerUp(e);
    }
}

void OnPointerLink::OnDisable() { pressed = false; }

}  // namespace tov
