#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include "foundation/effects/FlyingIconEffect.h"

namespace tov {

/// A costume's icon that flies into the main screen's costume button, showing how many were won;
/// it grants nothing itself.
class CostumeEffect : public FlyingIconEffect {
public:
    /// Flies to the screen point `_targetPos`, showing how many of the reward entry were won (its
    /// amount: the entry's own type lives in the shop, which this floor does not include).
    void Set(glm::vec2 _targetPos, int64_t amount) { Play(_targetPos, amount); }

protected:
    void Land() override;
};

}  // namespace tov
