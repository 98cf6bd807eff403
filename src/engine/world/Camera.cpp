#include "engine/world/Camera.h"
#include <algorithm>
#include <vector>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"

namespace tov {
namespace {
/// Enabled cameras, oldest first.
std::vector<Camera*>& Enabled()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

glm::vec2 CanvasCentre() { return Letterbox::kCanvasSize * 0.5f; }

/// How far in front of the camera a point is, as screen and viewport points give it in z. The camera
/// looks down -z: a point in front of it lies below it on z.
float DepthOf(const Camera& camera, glm::vec3 world) { return camera.transform().position().z - world.z; }
}  // namespace

Camera* Camera::main()
{
    const auto& cameras = Enabled();
    return cameras.empty() ? nullptr : cameras.back();
}

void Camera::OnEnable()
{
    std::erase(Enabled(), this);
    Enabled().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Enabled(), this);
}

glm::mat4 Camera::WorldToCanvas() const
{
    // The visible height (twice the orthographic size) spans the canvas's height.
    const float unitsPerWorld = CanvasCentre().y / orthographicSize;
    const glm::vec3 eye = transform().position();
    glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(CanvasCentre(), 0));
    m = glm::scale(m, glm::vec3(unitsPerWorld, unitsPerWorld, 1));
    return glm::translate(m, glm::vec3(-eye.x, -eye.y, 0));
}

glm::vec2 Camera::WorldToCanvasPoint(glm::vec3 world) const
{
    const glm::vec4 c = WorldToCanvas() * glm::vec4(world, 1);
    return {c.x, c.y};
}

glm::vec3 Camera::CanvasToWorld(glm::vec2 canvas) const
{
    const float worldPerUnit = orthographicSize / CanvasCentre().y;
    const glm::vec3 eye = transform().position();
    const glm::vec2 w = (canvas - CanvasCentre()) * worldPerUnit + glm::vec2(eye);
    return {w.x, w.y, 0};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const
{
    const glm::vec2 screen = WorldToCanvasPoint(world) * Letterbox::Current().scale();
    return {screen, DepthOf(*this, world)};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const
{
    glm::vec3 w = CanvasToWorld(glm::vec2(screen) / Letterbox::Current().scale());
    w.z = transform().position().z - screen.z;
    return w;
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const
{
    const glm::vec2 viewport = WorldToCanvasPoint(world) / Letterbox::kCanvasSize;
    return {viewport, DepthOf(*this, world)};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const
{
    glm::vec3 w = CanvasToWorld(glm::vec2(viewport) * Letterbox::kCanvasSize);
    w.z = transform().position().z - viewport.z;
    return w;
}

void Camera::Configure(const Properties& props)
{
    props.Read("orthographicSize", orthographicSize);
    props.Read("background", background);
}

}  // namespace tov
