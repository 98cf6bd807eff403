#pragma once
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "platform/Geometry.h"

namespace tov {

class Text;

/// A caption showing the chosen option; a click opens the list of options below it, on top of
/// the canvas, and choosing one (or clicking beside the list) closes it again.
class Dropdown : public Component, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;
    bool interactable = true;
    float itemHeight = 90;
    Color listColor = Color::Hex(0xFFF8EC);
    Color itemColor = Color::Hex(0xFFE7C2);

    int value() const { return chosen; }
    /// Chooses an option (clamped to the list) and tells the listeners when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    bool IsOpen() const { return bool(blocker); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& e) override;
    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void RefreshCaption();
    std::string captionName;
    Ref<Text> caption;
    Ref<GameObject> blocker;  // the open list, over a catcher of clicks that fills the canvas
    int chosen = 0;
};

}  // namespace tov
