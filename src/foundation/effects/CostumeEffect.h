#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include "foundation/effects/FlyingIconEffect.h"

namespace tov {

/// A costume's icon that flies into the main screen's costume button, showing how many were won;
/// it grants nothing itself.
class CostumeEffect : public FlyingIconEffect {
public:
    void Set(glm::vec2 target, int64_t shown) { Play(target, shown); }

protected:
    void Land() override;
};

}  // namespace tov
