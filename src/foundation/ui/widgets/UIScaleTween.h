#pragma once
#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace tov {

/// Pulses an object's scale between its own and a target, there and back for as long as it is
/// switched on, starting over from its own scale each time it is switched on.
class UIScaleTween : public Component {
public:
    float duration = 0.2f;
    glm::vec3 target{1, 1, 1};
    Ease ease = kDefaultEase;

    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 startScale{1, 1, 1};
};

}  // namespace tov
