/*
 * Keeps a list of the enabled canvases and flattens a canvas's object tree into draw items.
 * Canvases join and leave that list in OnEnable and OnDisable, and Roots filters and sorts it.
 * Collect walks the tree depth first, carrying fade, clip and locks down each branch, and Draw
 * replays the items in that order. The hit test in EventSystem.cpp reads the same items from the
 * back, so what is drawn last is hit first.
 */
#include "engine/ui/Canvas.h"
#include <algorithm>
#include <utility>
#include <glm/vec4.hpp>
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace tov {
namespace {

// Holds plain pointers in the order the canvases were switched on, so OnDisable has to take a
// canvas out before it goes. A static inside a function is built on first use, whatever the order
// of static initialisation.
std::vector<Canvas*>& Enabled()
{
    static std::vector<Canvas*> list;
    return list;
}

// Rectangles that don't meet give a zero size, not an empty optional, which would mean unclipped:
// x ranges 0 to 100 and 150 to 200 give a width of max(0, 100 - 150) = 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b)
{
    if (!a)
        return b;
    const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool InsideAnother(const Canvas& c)
{
    for (const GameObject* p = c.gameObject().parent(); p; p = p->parent())
        if (const Canvas* outer = p->GetComponent<Canvas>(); outer && outer->enabled())
            return true;
    return false;
}

// Passed by value down the tree, so a group or mask affects its own object and the branch below it
// but not its siblings. Nested fades multiply: 0.5 inside 0.5 gives 0.25.
struct Walk {
    float alpha = 1;
    std::optional<Rect> clip;
    bool blocks = true;
    bool interactable = true;
};

void CollectFrom(const GameObject& o, Walk walk, std::vector<Canvas::Item>& out)
{
    if (!o.IsAlive() || !o.activeSelf())
        return;
    if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->enabled()) {
        walk.alpha *= g->alpha;
        walk.blocks = walk.blocks && g->blocksRaycasts;
        walk.interactable = walk.interactable && g->interactable;
    }
    // Applied before the components are listed, so a mask also clips graphics on its own object.
    if (const RectMask* m = o.GetComponent<RectMask>(); m && m->enabled())
        if (const RectTransform* rt = o.transform().AsRect())
            walk.clip = Intersect(walk.clip, rt->WorldRect());
    for (const auto& c : o.components()) {
        if (!c->IsAlive() || !c->enabled())
            continue;
        // Graphic is tested first, so a component is listed once at most. Renderer items carry no
        // graphic, which is how the hit test knows to pass them by.
        if (auto* g = dynamic_cast<const Graphic*>(c.get()))
            out.push_back({g, walk.alpha, walk.clip, walk.blocks, walk.interactable});
        else if (auto* r = dynamic_cast<const Renderer*>(c.get()))
            out.push_back({nullptr, walk.alpha, walk.clip, false, false, r});
    }
    for (const auto& k : o.children())
        CollectFrom(*k, walk, out);
}

/// The bounding box of a rectangle taken through a matrix, for clips on world-space canvases.
Rect Through(const glm::mat4& m, const Rect& r)
{
    // All four corners are needed because the matrix may rotate: a 2 by 2 square turned by 45
    // degrees has a box about 2.83 wide.
    const glm::vec4 corners[4] = {m * glm::vec4(r.x, r.y, 0, 1), m * glm::vec4(r.xMax(), r.y, 0, 1),
                                  m * glm::vec4(r.x, r.yMax(), 0, 1),
                                  m * glm::vec4(r.xMax(), r.yMax(), 0, 1)};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Canvas::Collect(std::vector<Item>& out) const
{
    out.clear();
    if (gameObject().activeInHierarchy())
        CollectFrom(gameObject(), {}, out);
}

void Canvas::Draw(DrawList& list) const
{
    Collect(scratch);
    std::optional<Rect> current;
    for (const Item& item : scratch) {
        // Neighbouring items mostly share a clip, so it is sent only on a change. Both sides start
        // out empty, so leading unclipped items send nothing.
        if (item.clip != current) {
            current = item.clip;
            if (current && worldSpace)
                list.SetClip(Through(list.WorldToCanvas(), *current));
            else
                list.SetClip(current);
        }
        if (item.alpha <= 0 || (item.clip && (item.clip->w <= 0 || item.clip->h <= 0)))
            continue;
        if (item.graphic)
            item.graphic->Draw(list, item.alpha);
        else
            item.renderer->Draw(list);
    }
    // Leaves no clip behind for whatever is drawn into the list next.
    list.SetClip(std::nullopt);
    scratch.clear();
}

void Canvas::Awake()
{
    // A screen canvas covers the reference canvas, whose origin is its bottom left corner; one
    // inside another canvas keeps the rectangle it was given there.
    if (worldSpace || InsideAnother(*this))
        return;
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) {
        // With the pivot in the middle, a centre at (540, 960) and a size of 1080 by 1920 put the
        // bottom left corner at (0, 0).
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
        rt->sizeDelta = kReferenceSize;
        rt->anchoredPosition = kReferenceSize * 0.5f;
    }
}

void Canvas::OnEnable() { Enabled().push_back(this); }

void Canvas::OnDisable() { std::erase(Enabled(), this); }

std::vector<Canvas*> Canvas::Roots(bool worldSpace)
{
    std::vector<Canvas*> out;
    Roots(worldSpace, out);
    return out;
}

void Canvas::Roots(bool worldSpace, std::vector<Canvas*>& out)
{
    out.clear();
    for (Canvas* c : Enabled())
        if (c->worldSpace == worldSpace && c->gameObject().activeInHierarchy() && c->IsRoot())
            out.push_back(c);
    // Canvases of the same order keep the order they were switched on in. An insertion sort keeps
    // that without a buffer, and the list is short and nearly always in order already.
    const auto key = [worldSpace](const Canvas* c) {
        return std::pair(worldSpace ? c->sortingLayer : 0, c->sortingOrder);
    };
    // The strict comparison stops at equal keys, which is what keeps their order. Orders 2, 0, 1
    // become 0, 2, 1 and then 0, 1, 2.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && key(out[j]) < key(out[j - 1]); --j)
            std::swap(out[j], out[j - 1]);
}

bool Canvas::IsRoot() const { return !InsideAnother(*this); }

void Canvas::Configure(const Properties& props)
{
    props.Read("sortingOrder", sortingOrder);
    props.Read("worldSpace", worldSpace);
    props.Read("sortingLayer", sortingLayer);
}

}  // namespace tov
