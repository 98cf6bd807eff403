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

    /// `targetY` (how far above its rest it bobs, in its parent's units), `targetScale` (its scale
    /// at the top; 1 keeps the size) and `duration` (seconds of one half-cycle).
    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    glm::vec3 rest{0, 0, 0};
    glm::vec3 restScale{1, 1, 1};
    float targetY = 16;
    glm::vec3 targetScale{1, 1, 1};
    float duration = 0.45f;
    Tween bob;
    Tween swell;
};

}  // namespace tov
