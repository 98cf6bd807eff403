#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include "foundation/effects/FlyingIconEffect.h"

namespace tov {

/// The challenge event's reward icon, flying from a mission's button into the event-money counter;
/// the money itself is credited by the mission, so the icon grants nothing.
class ChallengeIconEffect : public FlyingIconEffect {
public:
    void Set(glm::vec2 target, int64_t shown) { Play(target, shown); }

protected:
    /// The counter gives its kick as the icon lands.
    void Land() override;
};

}  // namespace tov
