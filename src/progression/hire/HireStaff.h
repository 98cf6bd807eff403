#pragma once
#include <cstdint>
#include <optional>
#include "progression/costume/Costume.h"

namespace tov {

/// A manager cat on offer for hire: the body it is drawn in and the three costumes it brings.
/// The costumes are its own; the player owns none of them.
struct HireStaff {
    /// The number of its body, the staff index whose body it wears.
    int32_t Cat = 0;
    std::optional<Costume> hatCostume;
    std::optional<Costume> clothCostume;
    std::optional<Costume> handCostume;
};

}  // namespace tov
