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

int64_t NowTicks() { return int64_t(std::floor(NowUtc() * double(ticksPerSecond))) + unixEpochTicks; }

int64_t TodayUtc() { return NowTicks() / ticksPerDay; }

std::string StoredMoment(int64_t ticks) { return fmt::format("{}", int64_t(uint64_t(ticks) | utcTimeMark)); }

// The day of the month of a UTC day number counted from 0001-01-01.
unsigned DayOfMonth(int64_t utcDay)
{
    const std::chrono::sys_days day{std::chrono::days(utcDay - unixEpochTicks / ticksPerDay)};
    return unsigned(std::chrono::year_month_day(day).day());
}

}  // namespace

// Only the day of the month is compared: a return on the same day of a later month counts no day.
void AttendanceSaveData::AttendanceCheck()
{
    const std::optional<int64_t> last = UtcDayOf(lastAttendanceCheckedDateTime);
    if (attendanceCheckedCount == 0)
        attendanceCheckedCount = 1;
    else if (!last || DayOfMonth(*last) != DayOfMonth(TodayUtc()))
        ++attendanceCheckedCount;
    lastAttendanceCheckedDateTime = StoredMoment(NowTicks());
}

bool AttendanceSaveData::IsContentCompleted() const
{
    if (wholeGiftReceiveCompletedDay.empty())
        return false;
    const std::optional<int64_t> day = UtcDayOf(wholeGiftReceiveCompletedDay);
    if (!day) {
        Log::Error("the attendance board's completion \"{}\" is not a stored moment",
                   wholeGiftReceiveCompletedDay);
        return false;
    }
    return *day != TodayUtc();
}

bool AttendanceSaveData::CanReceiveAnyReward() const
{
    const int32_t boardLength = int32_t(giftReceiveCompletedList.size());
    const auto counted = ptrdiff_t(std::clamp(attendanceCheckedCount, 0, boardLength));
    const auto first = giftReceiveCompletedList.begin();
    return std::any_of(first, first + counted, [](bool received) { return !received; });
}

AttendanceSaveData::AttendanceSaveData() : lastAttendanceCheckedDateTime(StoredMoment(NowTicks())) {}

}  // namespace tov
