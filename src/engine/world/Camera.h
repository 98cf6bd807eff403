#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "platform/Geometry.h"

namespace tov {

/// An orthographic camera looking at the world along -z. `orthographicSize` is half the visible
/// height in world units; the view fills the canvas (1080 wide, 16:9 portrait).
class Camera : public Component {
public:
    float orthographicSize = 9.6f;
    Color background = Color::Hex(0xFFF4E0);

    /// The camera drawing the world, or null.
    static Camera* main();

    glm::mat4 WorldToCanvas() const;
    /// Screen points are output pixels with y up from the bottom left, as the game's code uses.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    /// Canvas units (1080 wide, y up) to world and back.
    glm::vec3 CanvasToWorld(glm::vec2 canvas) const;
    glm::vec2 WorldToCanvasPoint(glm::vec3 world) const;

    void Configure(const Properties& props) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tov
