#pragma once
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "platform/Geometry.h"

namespace tov {

/// A rectangle in the object's local units that the overlap query can find, so that a tap lands on
/// the map object under it.
class BoxCollider2D : public Component {
public:
    glm::vec2 offset{0, 0};
    glm::vec2 size{1, 1};

    /// The box in world units: the bounds of its corners through the object's transform.
    Rect WorldBounds() const;
    ~BoxCollider2D() override;
    void Configure(const Properties& props) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace tov
