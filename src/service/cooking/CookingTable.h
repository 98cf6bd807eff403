#pragma once
#include <cstdint>
#include "foundation/data/BigInt.h"
#include "world/stage/MapObject.h"

namespace tov {

/// One dish's cooking table on the map: it prices the dish at its level, under the stage upgrades'
/// multipliers, and so says what the dish earns.
class CookingTable : public MapObject {
public:
    /// The coins one dish sells for at the current level, with the upgrades' price multiplier.
    BigInt GetCurrentRevenue() const;
    /// Seconds one dish takes, shortened by the upgrades' divisor (cats' speeds not counted).
    float GetCurrentMakingTime() const;
    /// Coins a second that one cooking spot of this table earns.
    double GetRevenuePerSecond() const;
    /// The stage upgrades multiply the price and divide the cooking time.
    void SetRevenuMultiplier(int32_t _value);
    void SetSavingMultiplier(int32_t _value);

    /// 0 while locked, then 1 up to the stage's top level.
    int32_t currentLevel = 0;
    /// The base price of one dish at the current level.
    BigInt currentSellCoin = 0;
    int32_t sellCoin_PantrelValue = 1;
    /// The row's cooking time, in seconds.
    float craftingTime = 0;
    int32_t craftingTime_PantrelValue = 1;
};

}  // namespace tov
