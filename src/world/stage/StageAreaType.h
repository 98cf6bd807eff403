#pragma once
#include <cstdint>

namespace tov {

/// The work area of a spot, a table or a cat: the floor or the kitchen.
enum class StageAreaType : int32_t {
    None = 0,
    PartTimeArea = 1,
    ChefArea = 2,
};

}  // namespace tov
