#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include "foundation/effects/EffectMono.h"

namespace tov {

class Image;
class Transform;

/// A small gem or gold icon that bursts out of a widget and then dives into a counter; many are
/// popped at once for one reward. It grants nothing; the caller's action runs when it lands.
class IconMoveEffect : public EffectMono {
public:
    static constexpr float kBurstSeconds = 0.6f;
    static constexpr float kDiveSeconds = 0.7f;
    static constexpr glm::vec2 kBurstReach{200, 70};

    void Init() override;
    /// Bursts from `start` moved by `offset` (canvas units) and dives into `target`, showing the gem
    /// icon when `gem`, else the gold one; `callback` (may be empty) runs on landing.
    void Set(Transform& start, glm::vec2 offset, Transform& target, bool gem, std::function<void()> callback);

private:
    void Dive(Transform& target);

    Image* gemIcon = nullptr;
    Image* goldIcon = nullptr;
    std::function<void()> finish;
};

}  // namespace tov
