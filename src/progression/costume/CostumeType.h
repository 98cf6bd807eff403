#pragma once
#include <cstdint>

namespace tov {

/// Where on the cat a costume goes; each cat wears at most one of each.
enum class CostumeType : int32_t {
    Hat = 1,
    Clothing = 2,
    Accessories = 3,
};

}  // namespace tov
