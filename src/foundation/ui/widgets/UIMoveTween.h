#pragma once
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

namespace tov {

class RectTransform;

/// Sways a rectangle between where it was placed and a target, there and back for as long as it
/// is switched on, starting over from its place each time it is switched on.
class UIMoveTween : public Component {
public:
    float duration = 0.2f;
    glm::vec2 target{0, 0};  ///< anchored position
    Ease ease = kDefaultEase;

    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* rt = nullptr;
    glm::vec2 startPos{0, 0};
};

}  // namespace tov
