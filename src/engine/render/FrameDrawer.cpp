#include "engine/render/FrameDrawer.h"
#include <algorithm>
#include <tuple>
#include <vector>
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace tov {

// Canvases draw nothing until the UI's own drawing is linked in; its definition replaces this one.
[[gnu::weak]] void Canvas::Draw(DrawList& list) const {}

namespace {
constexpr std::string_view kCanvasType = "Canvas";

/// Something to draw, and where it falls in the order.
struct Item {
    int layer;
    int order;
    int sequence;  // its place in the hierarchy, parents first
    const Renderer* renderer;
    const Canvas* canvas;
};

// A canvas is told apart by its type's name, so that this pass links without the UI's code. The
// few functions that touch a canvas skip the sanitizer's type check, which needs that code too.
[[clang::no_sanitize("vptr")]] const Canvas* AsCanvas(const Component& c)
{
    return c.TypeName() == kCanvasType ? static_cast<const Canvas*>(&c) : nullptr;
}

bool InsideAnotherCanvas(const GameObject& object)
{
    for (const GameObject* p = object.parent(); p; p = p->parent())
        for (const auto& c : p->components())
            if (c->IsAlive() && c->enabled() && AsCanvas(*c))
                return true;
    return false;
}

[[clang::no_sanitize("vptr")]] Item CanvasItem(const Canvas& canvas, int sequence)
{
    return {canvas.sortingLayer, canvas.sortingOrder, sequence, nullptr, &canvas};
}

[[clang::no_sanitize("vptr")]] bool InWorld(const Canvas& canvas) { return canvas.worldSpace; }

void Collect(Scene& scene, std::vector<Item>& world, std::vector<Item>& screen)
{
    int sequence = 0;
    scene.ForEach([&](GameObject& object) {
        for (const auto& c : object.components()) {
            if (!c->IsAlive() || !c->enabled())
                continue;
            if (const auto* r = dynamic_cast<const Renderer*>(c.get())) {
                world.push_back({r->sortingLayer, r->sortingOrder, sequence++, r, nullptr});
            } else if (const Canvas* canvas = AsCanvas(*c); canvas && !InsideAnotherCanvas(object)) {
                (InWorld(*canvas) ? world : screen).push_back(CanvasItem(*canvas, sequence++));
            }
        }
    });
}

[[clang::no_sanitize("vptr")]] void DrawItem(const Item& item, DrawList& list)
{
    // Each item starts unclipped, whatever the one before it left behind.
    list.SetClip(std::nullopt);
    if (item.renderer)
        item.renderer->Draw(list);
    else
        item.canvas->Draw(list);
}
}  // namespace

void FrameDrawer::Draw(Scene& scene, DrawList& list)
{
    std::vector<Item> world;
    std::vector<Item> screen;
    Collect(scene, world, screen);

    list.SetWorldToCanvas(glm::mat4(1));
    const Camera* camera = Camera::main();
    if (camera) {
        const Sprite plain;
        const Rect whole{0, 0, Letterbox::kCanvasSize.x, Letterbox::kCanvasSize.y};
        list.Quad(plain, glm::mat4(1), whole, camera->background);

        std::sort(world.begin(), world.end(), [](const Item& a, const Item& b) {
            return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
        });
        list.SetWorldToCanvas(camera->WorldToCanvas());
        for (const Item& item : world)
            DrawItem(item, list);
        list.SetClip(std::nullopt);
    }

    list.SetWorldToCanvas(glm::mat4(1));
    std::sort(screen.begin(), screen.end(), [](const Item& a, const Item& b) {
        return std::tie(a.order, a.sequence) < std::tie(b.order, b.sequence);
    });
    for (const Item& item : screen)
        DrawItem(item, list);
    list.SetClip(std::nullopt);
}

}  // namespace tov
