/*
 * Rescales the camera's current size to the canvas' aspect and stores it back, so a repeated call
 * starts from the fitted size.
 */
#include "foundation/camera/CameraBounds.h"
#include "engine/render/Letterbox.h"
#include "engine/world/Camera.h"

namespace tov {

float CameraBounds::FitToView(Camera& camera)
{
    const glm::vec2 view = Letterbox::kCanvasSize;
    camera.orthographicSize = FitSize(camera.orthographicSize, view.x / view.y);
    return camera.orthographicSize;
}

}  // namespace tov
