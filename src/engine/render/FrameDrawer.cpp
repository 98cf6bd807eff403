#include "engine/render/FrameDrawer.h"
#include <algorithm>
#include <tuple>
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace tov {

namespace {
/// A renderer under an enabled canvas draws as part of that canvas.
bool OnACanvas(const GameObject& object)
{
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled())
            return true;
    return false;
}

void DrawOne(const Renderer* renderer, const Canvas* canvas, DrawList& list)
{
    // Each item starts unclipped, whatever the one before it left behind.
    list.SetClip(std::nullopt);
    if (renderer)
        renderer->Draw(list);
    else
        canvas->Draw(list);
}
}  // namespace

/// The world's renderers and world-space canvases, in hierarchy order. A canvas inside another draws
/// as part of that one.
void FrameDrawer::CollectWorld(Scene& scene)
{
    world.clear();
    int sequence = 0;
    scene.ForEach([this, &sequence](GameObject& object) {
        for (const auto& c : object.components()) {
            if (!c->IsAlive() || !c->enabled())
                continue;
            if (const auto* r = dynamic_cast<const Renderer*>(c.get())) {
                if (!OnACanvas(object))
                    world.push_back({r->sortingLayer, r->sortingOrder, sequence++, r, nullptr});
            } else if (const auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
                // The walk only reaches active objects, so an enabled root here is a drawn one.
                if (canvas->worldSpace && canvas->IsRoot())
                    world.push_back(
                        {canvas->sortingLayer, canvas->sortingOrder, sequence++, nullptr, canvas});
            }
        }
    });
}

std::optional<Color> FrameDrawer::ClearColor(const Letterbox& box)
{
    // Bars thinner than half a pixel cover no pixel's middle, so they are no bars.
    constexpr float kHalfPixel = 0.5f;
    const Camera* camera = Camera::main();
    const Rect view = box.view();
    if (camera == nullptr || camera->background.a < 1 || view.x >= kHalfPixel || view.y >= kHalfPixel)
        return std::nullopt;
    return camera->background;
}

// The world reaches past the game view where the window is longer than it: the bars are painted
// over it again, in the clear's black, before the screens.
void FrameDrawer::CoverBars(DrawList& list)
{
    const Letterbox& box = Letterbox::Current();
    const glm::vec2 low = box.OutputToCanvas({0, float(box.output().h)});
    const glm::vec2 high = box.OutputToCanvas({float(box.output().w), 0});
    const glm::vec2 size = Letterbox::kCanvasSize;
    const Sprite plain;
    list.SetWorldToCanvas(glm::mat4(1));
    const Rect bars[] = {{low.x, low.y, -low.x, high.y - low.y}, {size.x, low.y, high.x - size.x, high.y - low.y},
                         {0, low.y, size.x, -low.y}, {0, size.y, size.x, high.y - size.y}};
    for (const Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0)
            list.Quad(plain, glm::mat4(1), bar, Color::Black());
}

void FrameDrawer::Draw(Scene& scene, DrawList& list, bool backgroundCleared)
{
    list.SetWorldToCanvas(glm::mat4(1));
    const Camera* camera = Camera::main();
    if (camera) {
        CollectWorld(scene);
        if (!backgroundCleared) {
            const Sprite plain;
            const Rect whole{0, 0, Letterbox::kCanvasSize.x, Letterbox::kCanvasSize.y};
            list.Quad(plain, glm::mat4(1), whole, camera->background);
        }
        std::sort(world.begin(), world.end(), [](const Item& a, const Item& b) {
            return std::tie(a.layer, a.order, a.sequence) < std::tie(b.layer, b.order, b.sequence);
        });
        list.SetWorldToCanvas(camera->WorldToCanvas());
        for (const Item& item : world)
            DrawOne(item.renderer, item.canvas, list);
        list.SetClip(std::nullopt);
        if (!backgroundCleared)
            CoverBars(list);
    }

    // The screen canvases in the order the UI's events see them: the top one drawn is the top one hit.
    list.SetWorldToCanvas(glm::mat4(1));
    Canvas::Roots(false, screens);
    for (const Canvas* canvas : screens)
        DrawOne(nullptr, canvas, list);
    list.SetClip(std::nullopt);
}

}  // namespace tov
