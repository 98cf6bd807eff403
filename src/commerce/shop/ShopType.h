#pragma once
#include <cstdint>

namespace tov {

/// The kind of a shop product.
enum class ShopType : int32_t {
    Package = 1,
    Gem = 2,
    Double_Gem = 3,
    Visit = 4,
    Attendance = 5,
};

}  // namespace tov
