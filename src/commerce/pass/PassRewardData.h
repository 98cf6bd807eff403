#pragma once
#include <cstdint>
#include <boost/describe/class.hpp>

// The rows of the area pass's tables.

namespace tov {

/// One row of "AreaPassReward": the gems of one stage of an area on the free and the paid track,
/// and the "Item" rows that describe them. An area's rows stand in stage order.
struct PassRewardData {
    int32_t Area = 0;
    int32_t Stage = 0;
    int32_t Free_Item_Idx = 0;
    int32_t Free_Item_Count = 0;
    int32_t Pay_Item_Idx = 0;
    int32_t Pay_Item_Count = 0;
};
BOOST_DESCRIBE_STRUCT(PassRewardData, (),
                      (Area, Stage, Free_Item_Idx, Free_Item_Count, Pay_Item_Idx, Pay_Item_Count))

/// One row of "AreaPassBonusReward": the gems of an area's one-time bonus for owning its pass and
/// the one before.
struct PassBonusRewardData {
    int32_t Area = 0;
    int32_t Bonus_Item_Idx = 0;
    int32_t Bonus_Item_Count = 0;
};
BOOST_DESCRIBE_STRUCT(PassBonusRewardData, (), (Area, Bonus_Item_Idx, Bonus_Item_Count))

}  // namespace tov
