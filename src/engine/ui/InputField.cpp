/*
 * Edits a UTF-8 string at its end from keyboard input and shows it through a label, a placeholder
 * and a caret object. Awake finds the first two by name and creates the caret beside the label's
 * text; a field without a label still holds its value. While focused, Update turns input into
 * changes of the value or the end of the edit. Refresh then copies value and focus to the objects,
 * so code that changes either calls it afterwards.
 */
#include "engine/ui/InputField.h"
#include <cmath>
#include "engine/core/Input.h"
#include "engine/core/Properties.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedObject.h"
#include "engine/ui/Text.h"

namespace tov {
namespace {

// UTF-8 continuation bytes have the top bits 10. In "é" (C3 A9) only A9 matches, so CodePoints
// counts one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CodePoints(std::string_view s)
{
    int n = 0;
    for (char c : s)
        n += IsContinuation(c) ? 0 : 1;
    return n;
}

}  // namespace

void InputField::Awake()
{
    if (GameObject* o = FindNamedBelow(gameObject(), textName, "input field's text"))
        label = o->GetComponent<Text>();
    placeholder = FindNamedBelow(gameObject(), placeholderName, "input field's placeholder");
    if (Text* t = label.get()) {
        // What people type is shown as typed: tags in it are never read as markup.
        t->style.rich = false;
        GameObject& c = gameObject().scene().Create("caret", &t->gameObject(), true);
        auto& image = c.AddComponent<Image>();
        image.color = t->color;
        image.raycastTarget = false;
        static_cast<RectTransform&>(c.transform()).sizeDelta = {kCaretWidth, t->style.size};
        c.SetActive(false);
        caret = &c;
    }
    Refresh();
}

void InputField::SetText(std::string_view utf8)
{
    value.clear();
    Type(utf8);
    Refresh();
}

void InputField::Type(std::string_view typed)
{
    // Control characters never enter the text; whole characters stop at the limit.
    size_t i = 0;
    while (i < typed.size()) {
        size_t next = i + 1;
        while (next < typed.size() && IsContinuation(typed[next]))
            ++next;
        const std::string_view ch = typed.substr(i, next - i);
        i = next;
        // Skips the character but goes on, so "a\nb" enters as "ab"; the limit below ends the loop
        // instead.
        if (ch.size() == 1 && static_cast<unsigned char>(ch[0]) < 0x20)
            continue;
        if (characterLimit > 0 && CodePoints(value) >= characterLimit)
            break;
        value += ch;
    }
}

void InputField::Focus()
{
    if (focused || !interactable)
        return;
    focused = true;
    focusTime = Time::unscaledTime();
    Refresh();
}

void InputField::EndEdit()
{
    if (!focused)
        return;
    // Cleared before the listeners run, so a listener that calls EndEdit again returns at once.
    focused = false;
    Refresh();
    onEndEdit.Invoke(value);
}

// Marks this frame's press as the field's own, so that Update does not take it for a press
// elsewhere. This needs the event delivered before Update in the same frame.
void InputField::OnPointerDown(const PointerEventData&) { pressFrame = Time::frameCount(); }

void InputField::OnPointerClick(const PointerEventData&) { Focus(); }

void InputField::OnDisable()
{
    // Listeners hear of the end only while the object is alive; otherwise the focus is just
    // dropped.
    if (focused && IsAlive())
        EndEdit();
    focused = false;
}

void InputField::Update()
{
    if (!focused)
        return;
    if (Input::pointerPressedThisFrame() && pressFrame != Time::frameCount()) {
        EndEdit();
        return;
    }
    bool changed = false;
    if (!Input::typedText().empty()) {
        Type(Input::typedText());
        changed = true;
    }
    if (Input::KeyDown("Backspace") && !value.empty()) {
        // Drops the continuation bytes, then the lead byte: "é" loses A9 here and C3 below, so no
        // half character stays.
        while (!value.empty() && IsContinuation(value.back()))
            value.pop_back();
        if (!value.empty())
            value.pop_back();
        changed = true;
    }
    if (changed)
        focusTime = Time::unscaledTime();  // the caret stays lit while typing
    // Checked after typing, so text that arrives in the same frame as Return is part of what
    // listeners get.
    if (Input::KeyDown("Return") || Input::KeyDown("Keypad Enter") || Input::KeyDown("Escape")) {
        EndEdit();
        return;
    }
    Refresh();
}

void InputField::Refresh()
{
    Text* t = label.get();
    if (t)
        t->SetText(value);
    if (GameObject* p = placeholder.get())
        p->SetActive(value.empty() && !focused);
    GameObject* c = caret.get();
    if (c == nullptr || t == nullptr)
        return;
    // The phase repeats every 1 s: 0.3 s after focusTime the caret is lit, at 0.7 s dark, at 1.2 s
    // lit again.
    const bool lit = focused && std::fmod(Time::unscaledTime() - focusTime, 2.0 * kCaretBlink) < kCaretBlink;
    c->SetActive(lit);
    if (!lit)
        return;
    // After the last character: where the laid-out text ends inside the label's rectangle.
    const Rect r = t->rectTransform().rect();
    const float width = value.empty() ? 0 : t->preferredSize().x;
    float x = r.x + width;
    // Centred text spreads both ways from the middle: 60 wide in a rectangle from 0 to 200, it
    // ends at 130.
    if (t->style.align == TextAlign::Center)
        x = r.center().x + width * 0.5f;
    else if (t->style.align == TextAlign::Right)
        x = r.xMax();
    static_cast<RectTransform&>(c->transform()).SetLocalPosition({x + kCaretWidth * 0.5f, r.center().y, 0});
}

void InputField::Configure(const Properties& props)
{
    std::string initial;
    if (props.Read("value", initial))
        SetText(initial);
    props.Read("interactable", interactable);
    props.Read("characterLimit", characterLimit);
    props.Read("text", textName);
    props.Read("placeholder", placeholderName);
}

}  // namespace tov
