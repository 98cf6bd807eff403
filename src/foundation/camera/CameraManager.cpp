/*
 * Scrolls the main camera by dragging, within bounds that CameraSetting works out from the size
 * fitted in Awake. Each Update notes a press, moves the camera by the drag and clamps its height.
 */
#include "foundation/camera/CameraManager.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"

namespace tov {

void CameraManager::Awake()
{
    mainCam = Camera::main();
    if (!mainCam)
        return;
    camSize = CameraBounds::FitToView(*mainCam);
}

void CameraManager::CameraSetting(glm::vec3 pos, float size)
{
    if (mainCam)
        mainCam->transform().SetPosition(pos);
    bounds = CameraBounds::ForMap(camSize, size);
}

void CameraManager::Update()
{
    if (!mainCam)
        return;
    Transform& eye = mainCam->transform();
    // Only the press is tested against the UI, so a drag begun on the map goes on when the pointer
    // passes over a widget.
    if (Input::pointerPressedThisFrame() && !EventSystem::IsPointerOverUI()) {
        isDown = true;
        prevPos = mainCam->CanvasToWorld(Input::pointerPosition());
    } else if (!Input::pointerHeld()) {
        isDown = false;
    }
    glm::vec3 p = eye.position();
    if (isDown)
        p.y -= mainCam->CanvasToWorld(Input::pointerPosition()).y - prevPos.y;
    p.y = bounds.Clamp(p.y);
    eye.SetPosition(p);
}

}  // namespace tov
