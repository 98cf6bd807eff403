#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The weekend challenge's part of the save: the event money, the stored weekend, the missions'
/// progress (parallel lists by mission kind) and the event shop's purchases.
struct ChallengeSaveData {
    int64_t challengeMoney = 0;
    std::string startDay;  ///< the Friday of the stored weekend; empty before any
    std::string endDay;    ///< the Monday that ends it
    std::vector<std::string> accessDayList;
    std::vector<int32_t> idList;
    std::vector<int32_t> stepList;
    std::vector<int32_t> valueList;
    std::vector<int32_t> rewardIdxList;
    std::vector<int32_t> rewardCountList;
    int32_t currentRewardStep = 1;
};
BOOST_DESCRIBE_STRUCT(ChallengeSaveData, (),
                      (challengeMoney, startDay, endDay, accessDayList, idList, stepList, valueList,
                       rewardIdxList, rewardCountList, currentRewardStep))

}  // namespace tov
