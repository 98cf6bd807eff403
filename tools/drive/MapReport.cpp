#include <algorithm>
#include <cmath>
#include <map>
#include "Driver.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "world/box/IInteract.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kMapPrefix = "map/";
// The game's own tap test looks at a box this large around the finger.
constexpr glm::vec2 kTapBox{0.1f, 0.1f};

/// The tappable component that a tap on this collider reaches: on its object or a parent.
Component* TappableOf(const BoxCollider2D& collider)
{
    for (GameObject* o = &collider.gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<IInteract*>(c.get()) && c->IsAlive())
                return c.get();
    return nullptr;
}

struct MapObject {
    std::string path;
    Component* tappable = nullptr;
    Rect world;  ///< the collider's box in world units
    size_t order = 0;  ///< place in the hierarchy, for objects on one spot
};

/// Whether any of the box shows on the canvas.
bool OnScreen(const Camera& camera, const Rect& world)
{
    const glm::vec2 low = camera.WorldToCanvasPoint({world.x, world.y, 0});
    const glm::vec2 high = camera.WorldToCanvasPoint({world.xMax(), world.yMax(), 0});
    return high.x > 0 && low.x < Canvas::kReferenceSize.x && high.y > 0 && low.y < Canvas::kReferenceSize.y;
}

/// A collider that leads a tap to a tappable object, on its object or a parent.
struct TapBox {
    const GameObject* object;
    const BoxCollider2D* collider;
    Component* tappable;
};

/// Every collider of the scene, shown or hidden, whose tap reaches a tappable object, in hierarchy
/// order. That hangs on the tree's shape only, so the list stands until the shape changes.
const std::vector<TapBox>& TapBoxes(Scene& scene)
{
    static uint64_t shape = 0;
    static std::vector<TapBox> boxes;
    if (shape != scene.ShapeVersion()) {
        boxes.clear();
        scene.ForEach(
            [](GameObject& o) {
                for (const auto& c : o.components())
                    if (const auto* collider = dynamic_cast<const BoxCollider2D*>(c.get());
                        collider && collider->IsAlive())
                        if (Component* tappable = TappableOf(*collider))
                            boxes.push_back({&o, collider, tappable});
            },
            true);
        shape = scene.ShapeVersion();
    }
    return boxes;
}

/// Every tappable map object on screen with an enabled collider, indexed per class in the order
/// they stand: from the top down, then from the left.
std::vector<MapObject> ListMap(const Camera& camera)
{
    std::vector<MapObject> found;
    Scene* scene = Scene::Current();
    if (scene == nullptr)
        return found;
    // An object counts once, by the first of its colliders that shows.
    const GameObject* last = nullptr;
    for (const TapBox& box : TapBoxes(*scene)) {
        if (box.object == last || !box.collider->isActiveAndEnabled())
            continue;
        const Rect bounds = box.collider->WorldBounds();
        if (!OnScreen(camera, bounds))
            continue;
        found.push_back({std::string(box.tappable->TypeName()), box.tappable, bounds, found.size()});
        last = box.object;
    }
    std::sort(found.begin(), found.end(), [](const MapObject& a, const MapObject& b) {
        const glm::vec2 pa = a.world.center();
        const glm::vec2 pb = b.world.center();
        if (pa.y != pb.y)
            return pa.y > pb.y;
        return pa.x != pb.x ? pa.x < pb.x : a.order < b.order;
    });
    std::map<std::string, int> counts;
    for (MapObject& item : found)
        item.path = std::string(kMapPrefix) + item.path + "[" + std::to_string(counts[item.path]++) + "]";
    return found;
}

/// Whether a tap at the middle would reach it: no screen is over that point, and the topmost
/// collider there leads to this very object.
bool Reachable(const MapObject& item, glm::vec2 canvasPoint, const HitTest& screens)
{
    if (screens.At(canvasPoint) != nullptr)
        return false;
    const std::vector<BoxCollider2D*> hits = Physics2D::OverlapBox(item.world.center(), kTapBox);
    return !hits.empty() && TappableOf(*hits.front()) == item.tappable;
}

}  // namespace

bool IsMapPath(const std::string& path) { return path.starts_with(kMapPrefix); }

Json DescribeMap(const GameApp& app)
{
    Json items = Json::array();
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return items;
    const std::vector<MapObject> found = ListMap(*camera);
    if (found.empty())
        return items;
    // Nothing changes while the listing is made: the hit test collects the canvases once.
    const HitTest screens;
    for (const MapObject& item : found) {
        const glm::vec2 topLeft = app.letterbox().CanvasToOutput(
            camera->WorldToCanvasPoint({item.world.x, item.world.yMax(), 0}));
        const glm::vec2 bottomRight = app.letterbox().CanvasToOutput(
            camera->WorldToCanvasPoint({item.world.xMax(), item.world.y, 0}));
        const glm::vec2 middle = camera->WorldToCanvasPoint({item.world.center(), 0});
        Json entry;
        entry["path"] = item.path;
        const glm::vec2 size = bottomRight - topLeft;
        entry["rect"] = Json::array(
            {std::round(topLeft.x), std::round(topLeft.y), std::round(size.x), std::round(size.y)});
        entry["text"] = nullptr;
        entry["enabled"] = Reachable(item, middle, screens);
        entry["clipped"] = false;
        entry["size"] = nullptr;
        entry["textRect"] = nullptr;
        items.push_back(std::move(entry));
    }
    return items;
}

bool MapPointOf(const GameApp& app, const std::string& path, glm::vec2& out)
{
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return false;
    for (const MapObject& item : ListMap(*camera))
        if (item.path == path) {
            out = app.letterbox().CanvasToOutput(camera->WorldToCanvasPoint({item.world.center(), 0}));
            return true;
        }
    return false;
}

}  // namespace tov
