#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace tov {

class Text;

/// A one-line text entry (a coupon code, a name). A click gives it the focus; typed text is added
/// at the end, Backspace takes the last character away, and Return, Escape or a press elsewhere
/// ends the edit. A blinking caret shows where the next character goes.
class InputField : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    /// Seconds the caret is shown, then hidden.
    static constexpr float kCaretBlink = 0.5f;
    static constexpr float kCaretWidth = 4;

    Event<const std::string&> onEndEdit;
    bool interactable = true;
    int characterLimit = 0;  ///< 0: no limit

    const std::string& text() const { return value; }
    void SetText(std::string_view utf8);
    bool isFocused() const { return focused; }
    void Focus();
    /// Ends the edit and tells the listeners.
    void EndEdit();

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Refresh();
    void Type(std::string_view typed);
    std::string textName, placeholderName;
    Ref<Text> label;
    Ref<GameObject> placeholder, caret;
    std::string value;
    bool focused = false;
    int64_t pressFrame = -1;
    double focusTime = 0;
};

}  // namespace tov
