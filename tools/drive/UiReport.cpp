#include <algorithm>
#include "Driver.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

/// What an object's path starts from: its screen, or a canvas of its own that is no screen (the ad
/// card), named by its object.
struct Owner {
    const GameObject* root = nullptr;
    std::string key;
};

Owner OwnerOf(const GameObject& o)
{
    if (const UIBase* screen = o.GetComponentInParent<UIBase>())
        return {&screen->gameObject(), screen->Key()};
    const GameObject* top = nullptr;
    for (const GameObject* g = &o; g; g = g->parent())
        if (g->GetComponent<Canvas>())
            top = g;
    return top ? Owner{top, top->name} : Owner{};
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

/// "Screen/button/label": the screen's class, then the names of the controls the object sits in,
/// then its own name.
std::string PathOf(const GameObject& o, const Owner& owner)
{
    std::vector<std::string> names{o.name};
    for (const GameObject* g = o.parent(); g && g != owner.root; g = g->parent())
        if (g->GetComponent<Button>())
            names.push_back(g->name);
    std::string path = owner.key;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        path += "/" + *it;
    return path;
}

Json PixelRect(const GameApp& app, const RectTransform& rt)
{
    const Rect r = rt.WorldRect();
    const glm::vec2 topLeft = app.letterbox().CanvasToOutput({r.x, r.yMax()});
    const glm::vec2 bottomRight = app.letterbox().CanvasToOutput({r.xMax(), r.y});
    return Json::array({std::round(topLeft.x), std::round(topLeft.y), std::round(bottomRight.x - topLeft.x),
                        std::round(bottomRight.y - topLeft.y)});
}

/// Whether a tap at the middle of the control would reach it: the topmost target there is the
/// control or something inside it, and it takes clicks.
bool Reachable(const Button& button, const RectTransform& rt)
{
    if (!button.IsInteractableInHierarchy())
        return false;
    const Graphic* hit = EventSystem::Raycast(rt.WorldRect().center());
    for (const GameObject* g = hit ? &hit->gameObject() : nullptr; g; g = g->parent())
        if (g == &button.gameObject())
            return true;
    return false;
}

}  // namespace

Json DescribeUi(const GameApp& app)
{
    Json items = Json::array();
    Scene* scene = Scene::Current();
    if (scene == nullptr)
        return items;
    scene->ForEach([&](GameObject& o) {
        auto* rt = dynamic_cast<RectTransform*>(&o.transform());
        const Owner owner = rt ? OwnerOf(o) : Owner{};
        if (owner.root == nullptr || GroupAlpha(o) <= 0)
            return;
        const auto* text = o.GetComponent<Text>();
        const auto* button = o.GetComponent<Button>();
        if ((text == nullptr || !text->isActiveAndEnabled()) && button == nullptr)
            return;
        Json item;
        item["path"] = PathOf(o, owner);
        item["rect"] = PixelRect(app, *rt);
        item["text"] = text ? Json(text->text()) : Json(nullptr);
        item["enabled"] = button ? Reachable(*button, *rt) : false;
        item["clipped"] = text ? text->IsClipped() : false;
        items.push_back(std::move(item));
    });
    return items;
}

GameObject* FindByPath(const std::string& path)
{
    const size_t slash = path.find('/');
    const std::string screenName = path.substr(0, slash);
    if (!UIHandler::HasInstance())
        return nullptr;
    GameObject* at = nullptr;
    Scene::Current()->ForEach(
        [&](GameObject& o) {
            if (at == nullptr)
                if (auto* s = o.GetComponent<UIBase>(); s && s->Key() == screenName)
                    at = &o;
        },
        true);
    // What is no screen but sits on a canvas of its own (the ad card) goes by its object's name.
    if (at == nullptr)
        Scene::Current()->ForEach([&](GameObject& o) {
            if (at == nullptr && o.name == screenName && o.GetComponent<Canvas>())
                at = &o;
        });
    for (size_t from = slash; at && from != std::string::npos;) {
        const size_t next = path.find('/', from + 1);
        const std::string part = path.substr(from + 1, next == std::string::npos ? next : next - from - 1);
        at = at->FindDeep(part);
        from = next;
    }
    return at;
}

}  // namespace tov
