/*
 * Scrolls the main camera over a stage's map and keeps the follower cameras at its position. Awake
 * fits the size, which CameraSetting then needs to work out the scroll bounds. After that each
 * LateUpdate applies the wheel and the drag, clamps the height and copies the position to the
 * followers.
 */
#include "foundation/camera/CameraController.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"
#include "progression/tutorial/TutorialManager.h"

namespace tov {

void CameraController::Awake()
{
    mainCam = Camera::main();
    if (!mainCam)
        return;
    camSize = CameraBounds::FitToView(*mainCam);
    for (const Ref<Camera>& follower : {worldUICamera, uiCamera, effectCamera})
        if (follower)
            follower->orthographicSize = camSize;
}

void CameraController::OnEnable()
{
    if (!mainCam)
        mainCam = Camera::main();
}

Routine CameraController::CameraSetting(glm::vec3 pos, float size)
{
    if (mainCam)
        mainCam->transform().SetPosition(pos);
    // With a camSize of 9.6 and a map 30 high, the camera's y runs from 9.6 to 20.4; a map 15 high
    // pins it at 9.6.
    bounds = CameraBounds::ForMap(camSize, size);
    Follow();
    init = true;
    co_await NextFrame{};
}

// After every Update, so that a drag reads the camera where the frame's other moves left it.
void CameraController::LateUpdate()
{
    if (!mainCam)
        return;
    DragStep();
    Transform& eye = mainCam->transform();
    glm::vec3 p = eye.position();
    p.y = bounds.Clamp(p.y);
    eye.SetPosition(p);
    Follow();
}

bool CameraController::CanDrag() const
{
    if (!init || TutorialManager::Instance().OnTutorial())
        return false;
    // HasInstance comes first, so the popup and panel are asked for only when a UI handler exists.
    if (!UIHandler::HasInstance() || UIHandler::GetCurrentPopup() != nullptr)
        return false;
    UIPanel* panel = UIHandler::GetCurrentPanel();
    return panel != nullptr && dynamic_cast<InGamePanel*>(panel) != nullptr;
}

glm::vec3 CameraController::WorldUnderPointer() const
{
    return mainCam->CanvasToWorld(Input::pointerPosition());
}

void CameraController::DragStep()
{
    if (!CanDrag()) {
        // Dropping the grab here means that a pointer still held when a popup closes does not go
        // on dragging from the old point; it takes a new press.
        isDown = false;
        return;
    }
    Transform& eye = mainCam->transform();
    if (Input::wheelDelta() != 0 && !EventSystem::IsPointerOverUI()) {
        glm::vec3 p = eye.position();
        p.y += Input::wheelDelta() * kWheelStep;
        eye.SetPosition(p);
    }
    if (Input::pointerPressedThisFrame() && !EventSystem::IsPointerOverUI()) {
        isDown = true;
        prevPos = WorldUnderPointer();
        prevInputPos = Input::pointerPosition();
    } else if (Input::pointerReleasedThisFrame() || !Input::pointerHeld()) {
        isDown = false;
    }
    if (!isDown || EventSystem::IsPointerOverUI())
        return;
    // The point grabbed at the start stays under the finger.
    glm::vec3 p = eye.position();
    // If the point grabbed was at y 5 and the pointer is now over y 6, the camera goes down by 1
    // and the pointer is over 5 again. That is why prevPos is set only at the press and not on
    // each frame.
    p.y -= WorldUnderPointer().y - prevPos.y;
    eye.SetPosition(p);
    prevInputPos = Input::pointerPosition();
}

void CameraController::Follow()
{
    if (!mainCam)
        return;
    const glm::vec3 p = mainCam->transform().position();
    for (const Ref<Camera>& follower : {worldUICamera, uiCamera, effectCamera})
        if (follower)
            follower->transform().SetPosition(p);
}

}  // namespace tov
