#pragma once
#include <cstdint>
#include <string>
#include <glm/vec2.hpp>
#include "foundation/effects/FlyingIconEffect.h"

namespace tov {

/// A gem icon that pops with its amount, swings into the main screen's gem counter and there grants
/// its gems, once: on landing, or earlier when the game stops while it flies.
class GemEffect : public FlyingIconEffect {
public:
    /// Flies to the screen point `target` and grants `gems` from `source` when it lands.
    void Set(glm::vec2 target, int64_t gems, std::string source);
    void Setting() override;
    bool CreditNow() override;

    /// True once its gems have been granted.
    bool Credited() const { return credited; }

protected:
    void Land() override;

private:
    std::string id;
    bool credited = true;  ///< nothing to grant until `Set`
};

}  // namespace tov
