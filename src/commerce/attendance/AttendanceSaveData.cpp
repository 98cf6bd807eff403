#include "commerce/attendance/AttendanceSaveData.h"
#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {

constexpr int64_t ticksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
constexpr uint64_t utcTimeMark = uint64_t{1} << 62;

double NowUtc()
{
    if (const IClock* clock = Platform::Get().clock)
        return clock->NowUtc();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

AttendanceSaveData::AttendanceSaveData()
{
    const auto ticks = int64_t(std::floor(NowUtc() * double(ticksPerSecond))) + unixEpochTicks;
    lastAttendanceCheckedDateTime = fmt::format("{}", int64_t(uint64_t(ticks) | utcTimeMark));
}

}  // namespace tov
