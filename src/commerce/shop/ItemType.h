#pragma once
#include <cstdint>

namespace tov {

/// The codes of a reward entry; a code that is none of these is itself a costume id.
enum class ItemType : int32_t {
    Gem = 1,
    Gold = 2,
    BasicBox = 11,
    SpecialBox = 12,
    LuxuryBox = 13,
    remove_ads = 31,
    x2_all_revenue = 32,
    Costume = 100,
};

}  // namespace tov
