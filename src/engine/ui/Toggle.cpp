/*
 * Keeps an on/off state and the active flag of a checkmark object in step. Clicks go through
 * SetIsOn, which ignores an unchanged value and otherwise stores, refreshes and then notifies, so
 * listeners already see the new state.
 */
#include "engine/ui/Toggle.h"
#include "engine/core/Properties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NamedObject.h"

namespace tov {

void Toggle::Awake()
{
    checkmark = FindNamedBelow(gameObject(), checkmarkName, "toggle's checkmark");
    Refresh();
}

void Toggle::SetIsOn(bool value)
{
    if (value == on)
        return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    on = value;
    Refresh();
}

void Toggle::Refresh()
{
    if (GameObject* mark = checkmark.get())
        mark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (interactable && isActiveAndEnabled())
        SetIsOn(!on);
}

void Toggle::Configure(const Properties& props)
{
    // Written straight to the field, without listeners or a Refresh; Awake brings the checkmark
    // into line once it has found it.
    props.Read("isOn", on);
    props.Read("interactable", interactable);
    props.Read("checkmark", checkmarkName);
}

}  // namespace tov
