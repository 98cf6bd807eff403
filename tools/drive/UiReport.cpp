#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include "Driver.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/Camera.h"
#include "foundation/ui/UIBase.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

/// The name a template gives an object that it does not name.
constexpr std::string_view kTemplateDefaultName = "object";

/// The paths' parts, as a tree: each part has a name, and the parts of one name under one parent
/// are counted in hierarchy order. A part shows its index when its name is shared there (or always,
/// when asked), so that no two parts of the tree spell the same path.
class PathBook {
public:
    static constexpr int kNone = -1;

    /// A part under `parent` (`kNone`: a path's first part, the screen's class).
    int Add(int parent, std::string name, bool alwaysIndexed = false)
    {
        std::string key = parent == kNone ? std::string() : nodes[size_t(parent)].key;
        key += '/';
        key += name;
        const int ordinal = counts[key]++;
        key += '#';
        key += std::to_string(ordinal);
        nodes.push_back({parent, std::move(name), std::move(key), ordinal, alwaysIndexed});
        return int(nodes.size() - 1);
    }

    /// The path of a part; call once every part is in.
    std::string Path(int node) const
    {
        const Node& n = nodes[size_t(node)];
        std::string path = n.parent == kNone ? std::string() : Path(n.parent) + "/";
        path += n.name;
        const std::string shared = n.key.substr(0, n.key.rfind('#'));
        if (n.alwaysIndexed || counts.at(shared) > 1)
            path += "[" + std::to_string(n.ordinal) + "]";
        return path;
    }

private:
    struct Node {
        int parent;
        std::string name;
        std::string key;  // the parent's key, this name and its ordinal: unique in the book
        int ordinal;
        bool alwaysIndexed;
    };
    std::vector<Node> nodes;
    std::unordered_map<std::string, int> counts;
};

/// Whether the canvas groups above an object let input through to it.
bool GroupsLetInput(const GameObject& o)
{
    for (const GameObject* g = &o; g; g = g->parent())
        if (const auto* group = g->GetComponent<CanvasGroup>())
            if (group->enabled() && !group->interactable)
                return false;
    return true;
}

bool Interactable(const Component& control)
{
    if (const auto* b = dynamic_cast<const Button*>(&control))
        return b->IsInteractableInHierarchy();
    if (!control.isActiveAndEnabled() || !GroupsLetInput(control.gameObject()))
        return false;
    if (const auto* t = dynamic_cast<const Toggle*>(&control))
        return t->interactable;
    if (const auto* d = dynamic_cast<const Dropdown*>(&control))
        return d->interactable;
    if (const auto* f = dynamic_cast<const InputField*>(&control))
        return f->interactable;
    return false;
}

/// The alpha that the canvas groups above an object leave it; 0 means it cannot be seen.
float GroupAlpha(const GameObject& o)
{
    float alpha = 1;
    for (const GameObject* g = &o; g; g = g->parent())
        if (const auto* group = g->GetComponent<CanvasGroup>())
            alpha *= group->alpha;
    return alpha;
}

bool HasSiblingNamedAlike(const GameObject& o)
{
    const GameObject* parent = o.parent();
    if (parent == nullptr)
        return false;
    return std::ranges::count_if(parent->children(), [&o](const auto& k) {
               return k->IsAlive() && k->name == o.name;
           }) > 1;
}

/// The pixels, from the top left, of a box between two corners in canvas units on the object's canvas.
Json PixelBox(const GameApp& app, const GameObject& o, glm::vec2 low, glm::vec2 high)
{
    // A canvas standing in the world (the stage viewer's waypoint ids) is placed in world units:
    // the camera puts it on the screen.
    const Canvas* canvas = o.GetComponentInParent<Canvas>();
    if (const Camera* camera = Camera::main(); canvas && canvas->worldSpace && camera) {
        low = camera->WorldToCanvasPoint({low, 0});
        high = camera->WorldToCanvasPoint({high, 0});
    }
    const glm::vec2 topLeft = app.letterbox().CanvasToOutput({low.x, high.y});
    const glm::vec2 bottomRight = app.letterbox().CanvasToOutput({high.x, low.y});
    return Json::array({std::round(topLeft.x), std::round(topLeft.y), std::round(bottomRight.x - topLeft.x),
                        std::round(bottomRight.y - topLeft.y)});
}

Json PixelRect(const GameApp& app, const RectTransform& rt)
{
    const Rect r = rt.WorldRect();
    return PixelBox(app, rt.gameObject(), {r.x, r.y}, {r.xMax(), r.yMax()});
}

/// Where a label's text itself shows, in pixels: its laid-out box through the label's transform,
/// cut to the scroll views' masks above it; null when none of it shows.
Json TextPixelRect(const GameApp& app, const Text& text)
{
    const Rect local = text.laidRect();
    const glm::mat4 m = text.transform().localToWorld();
    const glm::vec4 a = m * glm::vec4(local.x, local.y, 0, 1);
    const glm::vec4 b = m * glm::vec4(local.xMax(), local.yMax(), 0, 1);
    Json box = PixelBox(app, text.gameObject(), {std::min(a.x, b.x), std::min(a.y, b.y)},
                        {std::max(a.x, b.x), std::max(a.y, b.y)});
    for (const GameObject* g = text.gameObject().parent(); g; g = g->parent()) {
        const RectMask* mask = g->GetComponent<RectMask>();
        const auto* rt = dynamic_cast<const RectTransform*>(&g->transform());
        if (mask == nullptr || !mask->enabled() || rt == nullptr)
            continue;
        const Json cut = PixelRect(app, *rt);
        // Both as left, top, right, bottom.
        const auto edges = [](const Json& r) {
            const float x = r[0], y = r[1], w = r[2], h = r[3];
            return std::array<float, 4>{x, y, x + w, y + h};
        };
        const std::array<float, 4> a = edges(box), b = edges(cut);
        const float left = std::max(a[0], b[0]), top = std::max(a[1], b[1]);
        const float right = std::min(a[2], b[2]), bottom = std::min(a[3], b[3]);
        if (right <= left || bottom <= top)
            return nullptr;
        box = Json::array({left, top, right - left, bottom - top});
    }
    return box;
}

/// Whether a tap at the middle of the control would reach it: the topmost target there is the
/// control or something inside it, and it takes input.
bool Reachable(const Component& control, const RectTransform& rt, std::optional<HitTest>& hits)
{
    if (!Interactable(control))
        return false;
    if (!hits)
        hits.emplace();
    const Graphic* hit = hits->At(CanvasMiddle(rt));
    for (const GameObject* g = hit ? &hit->gameObject() : nullptr; g; g = g->parent())
        if (g == &control.gameObject())
            return true;
    return false;
}

/// Shown now: active, on a rectangle, not faded out nor scaled to nothing (a bubble hidden by its
/// scale), and a label that draws or a control.
bool Shown(const UiName& n)
{
    const GameObject& o = *n.object;
    if (!o.activeInHierarchy() || dynamic_cast<const RectTransform*>(&o.transform()) == nullptr ||
        GroupAlpha(o) <= 0)
        return false;
    const glm::vec3 scale = o.transform().lossyScale();
    if (scale.x == 0 || scale.y == 0)
        return false;
    return (n.text != nullptr && n.text->isActiveAndEnabled()) || n.control != nullptr;
}

/// What a component is to the paths, by its class. Worked out once for each class, since the
/// listing asks it of every component of the scene, hidden ones too.
enum KindBits : uint8_t {
    kScreen = 1,
    kCanvas = 2,
    kButton = 4,
    kToggle = 8,
    kDropdown = 16,
    kInputField = 32,
    kLabel = 64,
};

template <class T>
uint8_t BitIf(const Component& c, uint8_t bit)
{
    return dynamic_cast<const T*>(&c) != nullptr ? bit : 0;
}

uint8_t KindOf(const Component& c)
{
    static std::unordered_map<const std::type_info*, uint8_t> kinds;
    const auto [it, fresh] = kinds.try_emplace(&typeid(c), 0);
    if (fresh)
        it->second = BitIf<UIBase>(c, kScreen) | BitIf<Canvas>(c, kCanvas) | BitIf<Button>(c, kButton) |
                     BitIf<Toggle>(c, kToggle) | BitIf<Dropdown>(c, kDropdown) |
                     BitIf<InputField>(c, kInputField) | BitIf<Text>(c, kLabel);
    return it->second;
}

/// An object's parts that its paths hang on, as `GetComponent` would find them: the first of each.
struct Parts {
    const UIBase* screen = nullptr;
    bool canvas = false;
    const Component* control = nullptr;  // a button before a switch, a list and a text field
    const Text* text = nullptr;
};

Parts PartsOf(const GameObject& o)
{
    const Component* first[7] = {};
    for (const auto& c : o.components()) {
        const uint8_t kind = KindOf(*c);
        if (kind == 0 || !c->IsAlive())
            continue;
        for (int b = 0; b < 7; ++b)
            if ((kind & (1 << b)) && first[b] == nullptr)
                first[b] = c.get();
    }
    Parts parts;
    parts.screen = dynamic_cast<const UIBase*>(first[0]);
    parts.canvas = first[1] != nullptr;
    for (int b = 2; b < 6 && parts.control == nullptr; ++b)
        parts.control = first[b];
    parts.text = dynamic_cast<const Text*>(first[6]);
    return parts;
}

std::vector<UiName> NameEveryWidget(Scene& scene)
{
    std::vector<UiName> named;
    PathBook book;
    // Per object: the part that its children's paths hang from, the one its own path ends in, and
    // whether it is a screen (or a canvas of its own), whose class or name starts the paths.
    struct Place {
        int context = PathBook::kNone;
        int own = PathBook::kNone;
        bool root = false;
    };
    // The walk goes parents first: the objects from the top down to the one at hand, with their places.
    std::vector<std::pair<const GameObject*, Place>> line;
    struct Item {
        GameObject* object;
        int node;
        const Text* text;
        const Component* control;
    };
    std::vector<Item> items;
    // Hidden objects are counted too, so that an index stays with its widget while others show and hide.
    scene.ForEach(
        [&](GameObject& o) {
            while (!line.empty() && line.back().first != o.parent())
                line.pop_back();
            const Place above = line.empty() ? Place{} : line.back().second;
            const Place aboveParent = line.size() < 2 ? Place{} : line[line.size() - 2].second;
            Place& place = line.emplace_back(&o, Place{}).second;
            const Parts parts = PartsOf(o);
            if (parts.screen != nullptr) {
                const int root = book.Add(PathBook::kNone, parts.screen->Key());
                place = {root, root, true};
                return;
            }
            if (above.context == PathBook::kNone) {
                // What is no screen but sits on a canvas of its own (the ad card) goes by its
                // object's name.
                if (parts.canvas) {
                    const int root = book.Add(PathBook::kNone, o.name);
                    place = {root, root, true};
                }
                return;
            }
            const Component* control = parts.control;
            const bool label = parts.text != nullptr;
            // Controls and the entries of a list (siblings of one name) are parts of the paths below
            // them; a label is a part of its own path only.
            const bool part = control != nullptr || HasSiblingNamedAlike(o);
            place = {above.context, PathBook::kNone, false};
            if (label && control == nullptr && (o.name.empty() || o.name == kTemplateDefaultName)) {
                // A label without a name of its own takes its parent's path and an index: it is
                // counted with the parent and whatever shares the parent's name there.
                const GameObject& parent = *o.parent();
                place.own = above.root ? book.Add(above.own, "", true)
                                       : book.Add(aboveParent.context, parent.name, true);
            } else if (part || label) {
                place.own = book.Add(above.context, o.name);
                if (part)
                    place.context = place.own;
            }
            if (place.own != PathBook::kNone && (control != nullptr || label))
                items.push_back({&o, place.own, parts.text, control});
        },
        true);
    named.reserve(items.size());
    for (const Item& item : items)
        named.push_back({item.object, book.Path(item.node), item.text, item.control});
    return named;
}

/// The paths of the scene's widgets as they were last worked out, and the tree's shape then.
struct NamedWidgets {
    uint64_t shape = 0;
    std::vector<UiName> names;
    std::unordered_map<std::string_view, GameObject*> byPath;
};

NamedWidgets& Named()
{
    static NamedWidgets named;
    Scene* scene = Scene::Current();
    if (scene == nullptr) {
        named = {};
        return named;
    }
    // Paths hang on names, components and places in the tree only, never on what shows: they
    // stand as long as the tree keeps its shape.
    if (named.shape != scene->ShapeVersion()) {
        named.names = NameEveryWidget(*scene);
        named.byPath.clear();
        for (const UiName& n : named.names)
            named.byPath.emplace(n.path, n.object);
        named.shape = scene->ShapeVersion();
    }
    return named;
}

}  // namespace

const std::vector<UiName>& NameUi() { return Named().names; }

/// Canvas units of the 1080-wide canvas per unit of the object: its scale, and on a canvas standing
/// in the world (a cooking table's panel) the camera's canvas units per world unit as well.
static float DrawnScale(const GameObject& o)
{
    float scale = std::abs(o.transform().lossyScale().y);
    const Canvas* canvas = o.GetComponentInParent<Canvas>();
    if (const Camera* camera = Camera::main(); canvas && canvas->worldSpace && camera)
        scale *= std::abs(camera->WorldToCanvasPoint({0, 1, 0}).y - camera->WorldToCanvasPoint({0, 0, 0}).y);
    return scale;
}

Json DescribeUi(const GameApp& app, bool textFacts)
{
    Json items = Json::array();
    // Nothing changes while the listing is made: the hit test collects the canvases once.
    std::optional<HitTest> hits;
    for (const UiName& n : NameUi()) {
        const GameObject& o = *n.object;
        if (!Shown(n))
            continue;
        const auto& rt = static_cast<const RectTransform&>(o.transform());
        const Text* text = n.text;
        const Component* control = n.control;
        Json item;
        item["path"] = n.path;
        item["rect"] = PixelRect(app, rt);
        item["text"] = text ? Json(text->text()) : Json(nullptr);
        item["enabled"] = control ? Reachable(*control, rt, hits) : false;
        if (!textFacts) {
            items.push_back(std::move(item));
            continue;
        }
        item["clipped"] = text ? text->IsClipped() : false;
        // A label's font size in canvas units (the 1080-wide canvas), as drawn: after shrinking,
        // times its scale; and the rectangle its text covers.
        const bool drawsText = text != nullptr && !text->text().empty();
        const float drawnSize = drawsText ? text->laidSize() * DrawnScale(o) : 0;
        item["size"] = drawsText ? Json(std::round(drawnSize * 10) / 10) : Json(nullptr);
        item["textRect"] = drawsText ? TextPixelRect(app, *text) : Json(nullptr);
        items.push_back(std::move(item));
    }
    return items;
}

glm::vec2 CanvasMiddle(const RectTransform& rt)
{
    const glm::vec2 middle = rt.WorldRect().center();
    const Canvas* canvas = rt.gameObject().GetComponentInParent<Canvas>();
    if (const Camera* camera = Camera::main(); canvas && canvas->worldSpace && camera)
        return camera->WorldToCanvasPoint({middle, 0});
    return middle;
}

GameObject* FindByPath(const std::string& path, std::string& error)
{
    const NamedWidgets& named = Named();
    if (const auto found = named.byPath.find(path); found != named.byPath.end())
        return found->second;
    // A name shared by several widgets needs its index; say which there are.
    std::vector<std::string> alike;
    for (const UiName& n : named.names)
        if (n.path.starts_with(path + "[") && n.path.find('/', path.size()) == std::string::npos)
            alike.push_back(n.path);
    if (alike.empty()) {
        error = "no widget " + path;
    } else {
        error = path + " names " + std::to_string(alike.size()) + " widgets: ";
        for (size_t i = 0; i < alike.size(); ++i)
            error += (i ? ", " : "") + alike[i];
    }
    return nullptr;
}

}  // namespace tov
