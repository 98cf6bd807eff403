/*
 * Shows the chosen option in a caption and builds the open list out of ordinary objects on demand.
 * Show creates a canvas-filling catcher with the list and its item buttons below it; Hide destroys
 * the catcher and so the whole list. Item clicks go through SetValue, which clamps, refreshes the
 * caption and notifies, and then Hide. The blocker handle is the only record of being open.
 */
#include "engine/ui/Dropdown.h"
#include <algorithm>
#include "engine/core/Properties.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedObject.h"
#include "engine/ui/Text.h"

namespace tov {
namespace {
RectTransform& RectOf(GameObject& uiObject) { return static_cast<RectTransform&>(uiObject.transform()); }
}  // namespace

void Dropdown::Awake()
{
    if (GameObject* o = FindNamedBelow(gameObject(), captionName, "dropdown's caption"))
        caption = o->GetComponent<Text>();
    RefreshCaption();
}

void Dropdown::SetValue(int index)
{
    const int before = chosen;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and the last one chosen, SetValue(9) ends at 2
    // again and notifies nobody.
    if (chosen != before)
        onValueChanged.Invoke(chosen);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    chosen = options.empty() ? 0 : std::clamp(index, 0, int(options.size()) - 1);
    RefreshCaption();
}

void Dropdown::RefreshCaption()
{
    // A value at or past the end gives an empty caption, as does 0 with no options.
    if (Text* t = caption.get())
        t->SetText(chosen < int(options.size()) ? options[size_t(chosen)] : std::string_view());
}

void Dropdown::OnPointerClick(const PointerEventData&)
{
    if (!interactable)
        return;
    if (IsOpen())
        Hide();
    else
        Show();
}

void Dropdown::Show()
{
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    auto* own = dynamic_cast<RectTransform*>(&transform());
    if (IsOpen() || canvas == nullptr || own == nullptr || options.empty())
        return;
    Scene& scene = gameObject().scene();
    // The list goes last on the canvas so that it draws over everything else there.
    GameObject& catcher = scene.Create("dropdownList", &canvas->gameObject(), true);
    // From here on IsOpen is true, so another Show returns early.
    blocker = &catcher;
    RectOf(catcher).Fill();
    auto& catcherImage = catcher.AddComponent<Image>();
    // A hit needs a graphic, and the hit test ignores colour, so a clear image catches clicks
    // while Image::Draw skips it.
    catcherImage.color = Color::Clear();
    // The list hangs below the canvas and not below this object, so its listeners hold a checked
    // handle instead of `this`.
    catcher.AddComponent<Button>().onClick.AddListener([self = Ref<Dropdown>(this)] {
        if (Dropdown* d = self.get())
            d->Hide();
    });

    glm::vec3 corners[4];
    own->GetWorldCorners(corners);
    // The list hangs from the caption's bottom edge.
    const glm::vec3 bottomLeft = catcher.transform().InverseTransformPoint(corners[0]);
    const Rect catcherRect = RectOf(catcher).rect();
    GameObject& list = scene.Create("list", &catcher, true);
    RectTransform& listRect = RectOf(list);
    listRect.anchorMin = listRect.anchorMax = {0, 0};
    // The pivot is the top left corner, so the list grows downwards: four options of 90 units make
    // it 360 high.
    listRect.pivot = {0, 1};
    listRect.sizeDelta = {own->size().x, itemHeight * float(options.size())};
    // The anchor is the catcher's bottom left corner, while the converted point is relative to its
    // pivot. If the catcher's rectangle starts at x = -540 and the point lies at -340, the list
    // goes to 200.
    listRect.anchoredPosition = {bottomLeft.x - catcherRect.x, bottomLeft.y - catcherRect.y};
    list.AddComponent<Image>().color = listColor;

    const Text* style = caption.get();
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject& item = scene.Create(options[i], &list, true);
        RectTransform& r = RectOf(item);
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta = {0, itemHeight};
        // Each item stretches across the list and hangs from its top: with a height of 90, item 2
        // sits at -180.
        r.anchoredPosition = {0, -itemHeight * float(i)};
        item.AddComponent<Image>().color = int(i) == chosen ? itemColor : listColor;
        item.AddComponent<Button>().onClick.AddListener([self = Ref<Dropdown>(this), i] {
            if (Dropdown* d = self.get()) {
                d->SetValue(int(i));
                d->Hide();
            }
        });
        GameObject& label = scene.Create("label", &item, true);
        RectOf(label).Fill();
        Text& t = label.AddComponent<Text>();
        if (style) {
            t.style = style->style;
            t.color = style->color;
        }
        // The label covers the item, so hits must pass through it to the image beside the button.
        t.raycastTarget = false;
        t.SetText(options[i]);
    }
}

void Dropdown::Hide()
{
    if (GameObject* b = blocker.get())
        b->scene().Destroy(*b);
    // Cleared at once so that IsOpen is false on return. With nothing open Hide does nothing, so
    // OnDisable can call it freely.
    blocker = nullptr;
}

void Dropdown::OnDisable() { Hide(); }

void Dropdown::Configure(const Properties& props)
{
    std::string text;
    if (props.Read("options", text)) {
        // Options are separated by "|": "Small|Medium|Large".
        options.clear();
        size_t from = 0;
        while (from <= text.size()) {
            // The last option has no bar after it, so npos is cut to the text's length.
            // "Small|Medium" is cut at 5 and 12, then `from` is 13 and the loop ends. An empty
            // text gives one empty option, and a trailing bar adds one.
            const size_t bar = std::min(text.find('|', from), text.size());
            options.push_back(text.substr(from, bar - from));
            from = bar + 1;
        }
    }
    props.Read("value", chosen);
    props.Read("caption", captionName);
    props.Read("interactable", interactable);
    props.Read("itemHeight", itemHeight);
    props.Read("listColor", listColor);
    props.Read("itemColor", itemColor);
}

}  // namespace tov
