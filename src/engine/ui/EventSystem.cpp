/*
 * Turns the frame's pointer state into calls on UI components. A scene hook runs Process on the
 * active event system, which handles press, movement, release and wheel in that order. Press casts
 * a ray through the canvases and stores the handlers it finds; Move and Release then talk to those
 * stored targets, wherever the pointer has gone. HitTest answers the same ray question from items
 * collected once.
 */
#include "engine/ui/EventSystem.h"
#include <glm/geometric.hpp>
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Camera.h"

namespace tov {
namespace {

EventSystem* active = nullptr;

/// The first enabled component of type `I` on the object or its parents.
template <class I>
Component* FindHandler(const GameObject* o)
{
    // Climbs from the hit graphic, so a label inside a button leads to the button. The nearest
    // object with a match wins, and on one object the first such component.
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled())
                return c.get();
    return nullptr;
}

bool Contains(const Graphic& g, glm::vec2 canvasPoint)
{
    const RectTransform* rt = g.transform().AsRect();
    if (rt == nullptr)
        return false;
    // Tested in the graphic's own space, so a rotated or scaled rectangle is hit by its true shape
    // and not by its bounding box.
    const glm::vec3 local = rt->InverseTransformPoint({canvasPoint, 0});
    return rt->rect().Contains({local.x, local.y});
}

/// The topmost item of one canvas, drawn last, that takes a hit at the point; null if none.
const Canvas::Item* HitOn(const std::vector<Canvas::Item>& items, glm::vec2 p)
{
    // Alpha plays no part here: a fully faded graphic still takes hits unless its group turns
    // `blocksRaycasts` off.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->graphic == nullptr)
            continue;
        const Graphic& g = *it->graphic;
        if (!g.raycastTarget || !it->blocksRaycasts || (it->clip && !it->clip->Contains(p)))
            continue;
        if (Contains(g, p))
            return &*it;
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() { return active; }

void EventSystem::Awake()
{
    // Only the event system switched on last sends input, so that a second one never doubles it.
    hookId = gameObject().scene().AddPreUpdate([this] {
        if (active == this && isActiveAndEnabled())
            Process();
    });
}

void EventSystem::OnEnable() { active = this; }

void EventSystem::OnDisable()
{
    // An event system that has already been replaced must not clear its successor.
    if (active == this)
        active = nullptr;
}

// The hook captures `this`, so it has to be removed before the object goes.
void EventSystem::OnDestroy() { gameObject().scene().RemoveHook(hookId); }

EventSystem::Hit EventSystem::RaycastFull(glm::vec2 canvasPoint)
{
    // Screen canvases lie over the world, whose canvases are hit at the point's place in the world.
    std::vector<Canvas::Item> items;
    for (bool world : {false, true}) {
        const Camera* camera = Camera::main();
        if (world && camera == nullptr)
            break;
        // World canvases keep their clips and rectangles in world units, so the point is converted
        // before it is compared.
        const glm::vec2 p = world ? glm::vec2(camera->CanvasToWorld(canvasPoint)) : canvasPoint;
        const std::vector<Canvas*> canvases = Canvas::Roots(world);
        for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
            (*c)->Collect(items);
            // A locked graphic ends the search too; the caller gets it with `interactable` false
            // and decides what to do.
            if (const Canvas::Item* hit = HitOn(items, p))
                return {hit->graphic, hit->interactable};
        }
    }
    return {};
}

const Graphic* EventSystem::Raycast(glm::vec2 p) { return RaycastFull(p).graphic; }

HitTest::HitTest()
{
    for (bool inWorld : {false, true}) {
        const std::vector<Canvas*> canvases = Canvas::Roots(inWorld);
        auto& layers = inWorld ? world : screen;
        // Stored topmost first, so At can take the first hit going forwards. The items point at
        // live graphics, so a HitTest must not outlive them.
        for (auto c = canvases.rbegin(); c != canvases.rend(); ++c)
            (*c)->Collect(layers.emplace_back());
    }
}

const Graphic* HitTest::At(glm::vec2 canvasPoint) const
{
    for (const auto& items : screen)
        if (const Canvas::Item* hit = HitOn(items, canvasPoint))
            return hit->graphic;
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return nullptr;
    const glm::vec2 p = glm::vec2(camera->CanvasToWorld(canvasPoint));
    for (const auto& items : world)
        if (const Canvas::Item* hit = HitOn(items, p))
            return hit->graphic;
    return nullptr;
}

bool EventSystem::IsPointerOverUI()
{
    // While a press is held, the answer stays what it was at its start: a drag begun on the world
    // stays off the UI even when it crosses a button.
    if (active && active->holding)
        return active->pressOverUI;
    return Raycast(Input::pointerPosition()) != nullptr;
}

void EventSystem::Process()
{
    const glm::vec2 pos = Input::pointerPosition();
    // A press and release within one frame still make a click, since both are handled here in
    // turn. Moving before releasing delivers the last stretch of a drag before it ends.
    if (Input::pointerPressedThisFrame())
        Press(pos);
    if (holding)
        Move(pos);
    if (Input::pointerReleasedThisFrame() && holding)
        Release(pos);
    if (Input::wheelDelta() != 0)
        Scroll(pos, Input::wheelDelta());
}

void EventSystem::Press(glm::vec2 pos)
{
    const Hit hit = RaycastFull(pos);
    holding = true;
    dragging = false;
    pressOverUI = hit.graphic != nullptr;
    data = {pos, pos, {0, 0}};
    // Cleared before the early return, so a press on nothing or on a locked graphic leaves no old
    // target to receive the release.
    downTarget = upTarget = clickTarget = dragTarget = nullptr;
    // A locked canvas group still stops the press from reaching what lies below it.
    if (!hit.graphic || !hit.interactable)
        return;
    const GameObject* o = &hit.graphic->gameObject();
    // Each handler is looked up separately and may sit on a different object: a button inside a
    // draggable parent takes the click, the parent the drag.
    downTarget = FindHandler<IPointerDownHandler>(o);
    upTarget = FindHandler<IPointerUpHandler>(o);
    clickTarget = FindHandler<IPointerClickHandler>(o);
    dragTarget = FindHandler<IDragHandler>(o);
    clickAllowed = true;
    if (auto* h = dynamic_cast<IPointerDownHandler*>(downTarget.get()))
        h->OnPointerDown(data);
}

void EventSystem::Move(glm::vec2 pos)
{
    data.delta = pos - data.position;
    data.position = pos;
    // Measured from the press point, not added up along the way. From (100, 100), a move to (106,
    // 108) is exactly 10 and still a click; (106, 109) is about 10.8 and starts a drag.
    if (!dragging && glm::distance(pos, data.pressPosition) > kDragThreshold) {
        // Set even when nothing handles drags, so a long move cancels the click either way.
        dragging = true;
        clickAllowed = false;
        if (auto* h = dynamic_cast<IDragHandler*>(dragTarget.get()))
            h->OnBeginDrag(data);
    }
    // The frame that begins a drag also sends its first OnDrag; frames without movement send none.
    if (dragging && data.delta != glm::vec2(0, 0))
        if (auto* h = dynamic_cast<IDragHandler*>(dragTarget.get()))
            h->OnDrag(data);
}

void EventSystem::Release(glm::vec2 pos)
{
    holding = false;
    data.position = pos;
    // Targets are checked handles: if an earlier handler destroyed one, the cast yields null and
    // the call is skipped.
    if (auto* h = dynamic_cast<IPointerUpHandler*>(upTarget.get()))
        h->OnPointerUp(data);
    if (dragging) {
        if (auto* h = dynamic_cast<IDragHandler*>(dragTarget.get()))
            h->OnEndDrag(data);
    } else if (clickAllowed && clickTarget) {
        // A click only when the release lands on the same control that took the press.
        const Hit hit = RaycastFull(pos);
        Component* over = hit.graphic && hit.interactable
                              ? FindHandler<IPointerClickHandler>(&hit.graphic->gameObject())
                              : nullptr;
        // Compares handlers, not graphics, so pressing a button's label and releasing on its
        // background still counts.
        if (over == clickTarget.get())
            if (auto* h = dynamic_cast<IPointerClickHandler*>(over))
                h->OnPointerClick(data);
    }
    downTarget = upTarget = clickTarget = dragTarget = nullptr;
    dragging = false;
}

void EventSystem::Scroll(glm::vec2 pos, float steps)
{
    const Hit hit = RaycastFull(pos);
    if (!hit.graphic || !hit.interactable)
        return;
    // The wheel goes to whatever is under the pointer now, whether or not a press is held.
    if (auto* h = dynamic_cast<IScrollHandler*>(FindHandler<IScrollHandler>(&hit.graphic->gameObject())))
        h->OnScroll(steps);
}

}  // namespace tov
