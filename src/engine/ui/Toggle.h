#pragma once
#include <string>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace tov {

/// A switch that a click turns on and off; the child named by `checkmark` shows while it is on.
class Toggle : public Component, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    bool interactable = true;

    bool isOn() const { return on; }
    /// Sets the state and tells the listeners when it changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEventData& e) override;
    void Configure(const Properties& props) override;

protected:
    void Awake() override;

private:
    void Refresh();
    bool on = false;
    std::string checkmarkName;
    Ref<GameObject> checkmark;
};

}  // namespace tov
