#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/camera/CameraBounds.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class Camera;

/// Fits the main camera to the screen, lets the player scroll the stage's map up and down by
/// dragging on the main screen (or with the wheel), keeps it inside the map and keeps the follower
/// cameras with it.
class CameraController : public MonoSingleton<CameraController> {
public:
    /// World units the camera moves for one step of the wheel.
    static constexpr float kWheelStep = 1.5f;

    Ref<Camera> mainCam;
    /// Cameras that show other layers over the world; they follow the main camera. Any may be empty.
    Ref<Camera> worldUICamera, uiCamera, effectCamera;

    /// Frames a stage: the camera at `pos`, and its bounds from the map's height `size`. It ends
    /// after one frame.
    Routine CameraSetting(glm::vec3 pos, float size);

    float camSize = 0;
    float minYSize() const { return bounds.minY; }
    float maxYSize() const { return bounds.maxY; }
    bool Dragging() const { return isDown; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    bool CanDrag() const;
    void DragStep();
    void Follow();
    glm::vec3 WorldUnderPointer() const;

    CameraBounds bounds;
    bool isDown = false;
    glm::vec3 prevPos{0, 0, 0};
    glm::vec2 prevInputPos{0, 0};
    bool init = false;
};

}  // namespace tov
