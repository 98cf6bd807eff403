#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

    /// Stores the weekend from `start` to `end`; true when that changed what was stored. A weekend
    /// other than the stored one clears the last one's progress.
    bool DayCheck(std::chrono::sys_days start, std::chrono::sys_days end);
    /// Nothing of a weekend carries into the next: money, counted days, steps, progress, purchases.
    void Clear();
    /// True once per UTC day of the weekend: the first time `today` is asked about.
    bool AccessCheck(std::chrono::sys_days today);

    /// A stored date as "MM/dd/yyyy HH:mm:ss", the form every date of the section is kept in.
    static std::string DayText(std::chrono::sys_days day);
    static std::optional<std::chrono::sys_seconds> ParseDay(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(ChallengeSaveData, (),
                      (challengeMoney, startDay, endDay, accessDayList, idList, stepList, valueList,
                       rewardIdxList, rewardCountList, currentRewardStep))

}  // namespace tov
