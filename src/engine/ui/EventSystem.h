#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"

namespace tov {

class Graphic;

/// Sends the frame's pointer input to the UI: a press to the topmost raycast target under the
/// pointer, its release and click, drags and the wheel. It runs before the components' Update
/// from a scene hook, so every Update of the frame already knows whether the pointer is on the UI.
class EventSystem : public Component {
public:
    /// Pointer movement, in canvas units, beyond which a press becomes a drag (and no click).
    static constexpr float kDragThreshold = 10;

    /// The pointer is over a raycast target, or the press it holds began on one. A press that is
    /// not over the UI belongs to the world.
    static bool IsPointerOverUI();
    /// The topmost raycast target at a canvas point, or null: on the screen canvases first, then on
    /// the world-space ones, seen through the main camera.
    static const Graphic* Raycast(glm::vec2 canvasPoint);
    static EventSystem* current();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Hit {
        const Graphic* graphic = nullptr;
        bool interactable = true;
    };
    static Hit RaycastFull(glm::vec2 canvasPoint);
    void Process();
    void Press(glm::vec2 pos);
    void Release(glm::vec2 pos);
    void Move(glm::vec2 pos);
    void Scroll(glm::vec2 pos, float steps);

    int hookId = 0;
    bool pressOverUI = false;
    bool holding = false;
    bool dragging = false;
    bool clickAllowed = false;
    PointerEventData data;
    Ref<Component> downTarget, upTarget, clickTarget, dragTarget;
};

/// The hit test of `EventSystem::Raycast` for many points in a row, while nothing changes in
/// between (a listing of every control on the screens): the canvases' graphics are collected once.
class HitTest {
public:
    HitTest();
    /// What `EventSystem::Raycast` gives at that canvas point.
    const Graphic* At(glm::vec2 canvasPoint) const;

private:
    // Each canvas's graphics, in drawing order; the topmost canvas first.
    std::vector<std::vector<Canvas::Item>> screen, world;
};

}  // namespace tov
