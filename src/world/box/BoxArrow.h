#pragma once
#include "engine/core/Component.h"
#include <glm/vec3.hpp>
#include "engine/tween/Tween.h"

namespace tov {

/// A hint arrow that bobs up and down over what the player should press.
class BoxArrow : public Component {
public:
    /// Starts the bob again from its resting place.
    void Init();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    glm::vec3 rest{0, 0, 0};
    Tween bob;
};

}  // namespace tov
