/*
 * Turns an ease and a linear progress into an eased progress through one table of names and
 * curves. Evaluation indexes the table by the enumeration's value, and parsing turns a found index
 * back into that value, so both rest on the table and the enumeration having the same order.
 */
#include "engine/tween/Ease.h"
#include <array>
#include <tweeny/easing.h>

namespace tov {
namespace {

using Curve = float (*)(float);

// Binds tweeny's curve to the range 0 to 1 and gives each a plain function signature, so that
// curves of different types fit one table.
template <class E>
float Run(float t)
{
    return E::template run<float>(t, 0.f, 1.f);
}

using tweeny::easing;

struct Entry {
    const char* name;
    Curve curve;
};

// In the order of the enumeration.
constexpr std::array kEases{
    Entry{"Linear", Run<easing::linearEasing>},
    Entry{"InSine", Run<easing::sinusoidalInEasing>},
    Entry{"OutSine", Run<easing::sinusoidalOutEasing>},
    Entry{"InOutSine", Run<easing::sinusoidalInOutEasing>},
    Entry{"InQuad", Run<easing::quadraticInEasing>},
    Entry{"OutQuad", Run<easing::quadraticOutEasing>},
    Entry{"InOutQuad", Run<easing::quadraticInOutEasing>},
    Entry{"InCubic", Run<easing::cubicInEasing>},
    Entry{"OutCubic", Run<easing::cubicOutEasing>},
    Entry{"InOutCubic", Run<easing::cubicInOutEasing>},
    Entry{"InQuart", Run<easing::quarticInEasing>},
    Entry{"OutQuart", Run<easing::quarticOutEasing>},
    Entry{"InOutQuart", Run<easing::quarticInOutEasing>},
    Entry{"InQuint", Run<easing::quinticInEasing>},
    Entry{"OutQuint", Run<easing::quinticOutEasing>},
    Entry{"InOutQuint", Run<easing::quinticInOutEasing>},
    Entry{"InExpo", Run<easing::exponentialInEasing>},
    Entry{"OutExpo", Run<easing::exponentialOutEasing>},
    Entry{"InOutExpo", Run<easing::exponentialInOutEasing>},
    Entry{"InCirc", Run<easing::circularInEasing>},
    Entry{"OutCirc", Run<easing::circularOutEasing>},
    Entry{"InOutCirc", Run<easing::circularInOutEasing>},
    Entry{"InElastic", Run<easing::elasticInEasing>},
    Entry{"OutElastic", Run<easing::elasticOutEasing>},
    Entry{"InOutElastic", Run<easing::elasticInOutEasing>},
    Entry{"InBack", Run<easing::backInEasing>},
    Entry{"OutBack", Run<easing::backOutEasing>},
    Entry{"InOutBack", Run<easing::backInOutEasing>},
    Entry{"InBounce", Run<easing::bounceInEasing>},
    Entry{"OutBounce", Run<easing::bounceOutEasing>},
    Entry{"InOutBounce", Run<easing::bounceInOutEasing>},
};
// Catches an ease added to only one of the two lists, as long as InOutBounce stays the last
// enumerator. Two swapped entries would still pass.
static_assert(kEases.size() == size_t(Ease::InOutBounce) + 1);

}  // namespace

float Evaluate(Ease ease, float t)
{
    // The exponential curves miss their ends by a thousandth; a tween must land exactly.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    // The index is not checked, so the ease must be one of the enumerators.
    return kEases[size_t(ease)].curve(t);
}

// The match is exact, including case: "OutBack" is found, "outback" is not. On failure `out` keeps
// its value, so a caller can preset a default.
bool ParseEase(std::string_view name, Ease& out)
{
    for (size_t i = 0; i < kEases.size(); ++i)
        if (kEases[i].name == name) {
            out = Ease(i);
            return true;
        }
    return false;
}

}  // namespace tov
