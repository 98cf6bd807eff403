#include "commerce/challenge/ChallengeSaveData.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fmt/chrono.h>

namespace tov {

std::string ChallengeSaveData::DayText(std::chrono::sys_days day)
{
    return fmt::format("{:%m/%d/%Y %H:%M:%S}", std::chrono::sys_seconds(day));
}

std::optional<std::chrono::sys_seconds> ChallengeSaveData::ParseDay(std::string_view text)
{
    using namespace std::chrono;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int year = 0, used = 0;
    // The event's clock reads these once a second: the text is copied to the stack, not the heap.
    constexpr size_t kLongestDay = 31;  // "MM/DD/YYYY HH:MM:SS" with room to spare
    if (text.size() > kLongestDay)
        return std::nullopt;
    char copy[kLongestDay + 1];
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    if (std::sscanf(copy, "%2u/%2u/%4d %2u:%2u:%2u%n", &month, &day, &year, &hour, &minute, &second,
                    &used) != 6 || used != int(text.size()))
        return std::nullopt;
    const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

bool ChallengeSaveData::DayCheck(std::chrono::sys_days start, std::chrono::sys_days end)
{
    const bool fresh = startDay.empty() || endDay.empty();
    if (!fresh && ParseDay(startDay) == std::chrono::sys_seconds(start) &&
        ParseDay(endDay) == std::chrono::sys_seconds(end))
        return false;
    startDay = DayText(start);
    endDay = DayText(end);
    // A new section holds no progress to clear.
    if (!fresh)
        Clear();
    return true;
}

void ChallengeSaveData::Clear()
{
    challengeMoney = 0;
    accessDayList.clear();
    std::ranges::fill(stepList, 1);
    std::ranges::fill(valueList, 0);
    std::ranges::fill(rewardCountList, 0);
    currentRewardStep = 1;
}

// The days are told apart by their day of the month, as the stored weekend lasts three days.
bool ChallengeSaveData::AccessCheck(std::chrono::sys_days today)
{
    using namespace std::chrono;
    const day dayOfMonth = year_month_day(today).day();
    for (const std::string& text : accessDayList)
        if (const auto seen = ParseDay(text); seen && year_month_day(floor<days>(*seen)).day() == dayOfMonth)
            return false;
    accessDayList.push_back(DayText(today));
    return true;
}

}  // namespace tov
