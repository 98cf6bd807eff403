#include "commerce/attendance/AttendanceSaveData.h"
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <fmt/format.h>
#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {

constexpr int64_t ticksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
constexpr uint64_t utcTimeMark = uint64_t{1} << 62;
constexpr uint64_t tickBits = utcTimeMark - 1;
constexpr int64_t ticksPerDay = ticksPerSecond * 86'400;

double NowUtc()
{
    if (const IClock* clock = Platform::Get().clock)
        return clock->NowUtc();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The UTC day number of a stored moment; nothing when the text is not a stored moment.
std::optional<int64_t> UtcDayOf(const std::string& moment)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(moment.data(), moment.data() + moment.size(), value);
    if (error != std::errc{} || end != moment.data() + moment.size())
        return std::nullopt;
    return int64_t(uint64_t(value) & tickBits) / ticksPerDay;
}

int64_t TodayUtc() { return (int64_t(std::floor(NowUtc() * double(ticksPerSecond))) + unixEpochTicks) / ticksPerDay; }

}  // namespace

bool AttendanceSaveData::IsContentCompleted() const
{
    if (wholeGiftReceiveCompletedDay.empty())
        return false;
    const std::optional<int64_t> day = UtcDayOf(wholeGiftReceiveCompletedDay);
    if (!day) {
        Log::Error("the attendance board's completion \"{}\" is not a stored moment", wholeGiftReceiveCompletedDay);
        return false;
    }
    return *day != TodayUtc();
}

bool AttendanceSaveData::CanReceiveAnyReward() const
{
    const auto counted = size_t(std::clamp(attendanceCheckedCount, 0, int32_t(giftReceiveCompletedList.size())));
    return std::any_of(giftReceiveCompletedList.begin(), giftReceiveCompletedList.begin() + ptrdiff_t(counted),
                       [](bool received) { return !received; });
}

AttendanceSaveData::AttendanceSaveData()
{
    const auto ticks = int64_t(std::floor(NowUtc() * double(ticksPerSecond))) + unixEpochTicks;
    lastAttendanceCheckedDateTime = fmt::format("{}", int64_t(uint64_t(ticks) | utcTimeMark));
}

}  // namespace tov
