#pragma once
#include <glm/vec3.hpp>
#include "engine/core/Object.h"
#include "foundation/camera/CameraBounds.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class Camera;

/// A plainer camera scroller: the same fit and bounds as the controller, dragged with the mouse
/// wherever the pointer is not on the UI. The game scene uses the controller; this one is kept for
/// scenes without the main screen.
class CameraManager : public MonoSingleton<CameraManager> {
public:
    Ref<Camera> mainCam;

    /// The camera at `pos`, bounded by a map `size` high.
    void CameraSetting(glm::vec3 pos, float size);
    float camSize = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    CameraBounds bounds;
    bool isDown = false;
    glm::vec3 prevPos{0, 0, 0};
};

}  // namespace tov
