#include "engine/render/FrameDrawer.h"
#include <algorithm>
#include <tuple>
#include <unordered_set>
#include <vector>
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace tov {

namespace {
/// Something to draw, and where it falls in the order.
struct Item {
    int layer;
    int order;
    int sequence;  // its place in the hierarchy, parents first
    const Renderer* renderer;
    const Canvas* canvas;
};

/// A renderer under an enabled canvas draws as part of that canvas.
bool OnACanvas(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled())
            return true;
    return false;
}

/// The world's renderers and world-space canvases, in hierarchy order. A canvas inside another draws
/// as part of that one.
void CollectWorld(Scene& scene, std::vector<Item>& world)
{
    const std::vector<Canvas*> roots = Canvas::Roots(true);
    const std::unordered_set<const Canvas*> rootCanvases(roots.begin(), roots.end());
    int sequence = 0;
    scene.ForEach([&](GameObject& object) {
        for (const auto& c : object.components()) {
            if (!c->IsAlive() || !c->enabled())
                continue;
            if (const auto* r = dynamic_cast<const Renderer*>(c.get())) {
                if (!OnACanvas(object))
                    world.push_back({r->sortingLayer, r->sortingOrder, sequence++, r, nullptr});
            } else if (const auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
                if (rootCanvases.contains(canvas))
                    world.push_back(
                        {canvas->sortingLayer, canvas->sortingOrder, sequence++, nullptr, canvas});
            }
        }
    });
}

void DrawItem(const Item& item, DrawList& list)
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
    CollectWorld(scene, world);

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

    // The screen canvases in the order the UI's events see them: the top one drawn is the top one hit.
    list.SetWorldToCanvas(glm::mat4(1));
    for (const Canvas* canvas : Canvas::Roots(false))
        DrawItem({0, canvas->sortingOrder, 0, nullptr, canvas}, list);
    list.SetClip(std::nullopt);
}

}  // namespace tov
