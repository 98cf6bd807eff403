#pragma once
#include <glm/vec3.hpp>
#include "engine/tween/TweenCore.h"

namespace tov {

class Transform;

/// A kick of a transform's scale that swings back and forth around where it began, dying away, and
/// ends exactly there. `vibrato` is the number of swings; `elasticity` (0..1) how far a swing goes
/// past the start on the far side, as a share of the kick. It follows time linearly: no ease.
class PunchTween final : public TweenCore {
public:
    PunchTween(Transform& target, glm::vec3 punch, float duration, int vibrato, float elasticity);

    /// The offset, as a share of the kick, at linear progress t (0 at both ends).
    static float Shape(float t, int vibrato, float elasticity);

protected:
    void Capture() override;
    void Apply(float eased, long long loop) override;

private:
    Transform& transform;
    glm::vec3 punch;
    int vibrato;
    float elasticity;
    glm::vec3 base{1, 1, 1};
};

}  // namespace tov
