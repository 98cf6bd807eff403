#pragma once
#include <string_view>

namespace tov {

/// The shapes a tween's progress can follow from its start value to its end value.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,  ///< overshoot 1.70158 (InOutBack 1.70158 × 1.525)
    InBounce, OutBounce, InOutBounce,
};

/// The ease a tween gets when none is set: a quick start that settles gently.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress for a linear progress t. It is exactly 0 for t ≤ 0 and exactly 1 for t ≥ 1;
/// between them elastic and back eases may leave 0..1.
float Evaluate(Ease ease, float t);

/// The ease of that name ("OutBack"), for asset files; false when there is none.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace tov
