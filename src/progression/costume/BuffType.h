#pragma once
#include <cstdint>

namespace tov {

/// The kinds of special bonus a costume can carry.
enum class BuffType : int32_t {
    None = 0,
    Profit = 1,
    Making = 2,
    Making_Staff = 3,
    Making_Chief = 4,
    Making_All = 5,
    Moving = 6,
    Moving_Staff = 7,
    Moving_Chief = 8,
    Moving_All = 9,
    Perfect_Cooking = 10,
    Perfect_Cooking_All = 11,
    Instant_Cooking = 12,
    Discount_UpgradeCoin = 13,
    Discount_Pantrel = 14,
    Order_Require = 15,
    Big_Tip = 16,
    DoubleProfit = 17,
};

}  // namespace tov
