#pragma once
#include <cstdint>

namespace tov {

/// How rare a costume is, from the commonest to the rarest.
enum class CostumeGrade : int32_t {
    Common = 1,
    Rare = 2,
    Epic = 3,
    Unique = 4,
    Legend = 5,
};

}  // namespace tov
