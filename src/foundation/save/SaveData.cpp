#include "foundation/save/SaveData.h"
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <fmt/format.h>
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {

constexpr int64_t ticksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
constexpr uint64_t localTimeMark = uint64_t{1} << 63;

struct Moment {
    double utcSeconds;
    int64_t utcOffset;
};

// The platform's clock keeps runs repeatable; tests that set none get the machine's.
Moment Now()
{
    if (const IClock* clock = Platform::Get().clock) {
        const double now = clock->NowUtc();
        return {now, clock->UtcOffsetAt(now)};
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {double(now), local.tm_gmtoff};
}

// The decimal text of the 64-bit date of a local moment: UTC ticks with the top bit as its mark.
std::string SaveTimeText(const Moment& m)
{
    const auto ticks = uint64_t(int64_t(std::floor(m.utcSeconds * double(ticksPerSecond))) + unixEpochTicks);
    return fmt::format("{}", int64_t(ticks | localTimeMark));
}

std::chrono::year_month_day LocalDate(const Moment& m)
{
    const auto local = std::chrono::seconds(int64_t(std::floor(m.utcSeconds)) + m.utcOffset);
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(local));
    return std::chrono::year_month_day{day};
}

void StampDate(GameAccessData& data, const Moment& m)
{
    const auto date = LocalDate(m);
    data.day = int32_t(unsigned(date.day()));
    data.month = int32_t(unsigned(date.month()));
    data.year = int32_t(date.year());
}

// A version-4 GUID in its 36-character text form.
std::string NewGuid()
{
    static std::mt19937_64 random{std::random_device{}()};
    const uint64_t high = (random() & ~uint64_t{0xF000}) | uint64_t{0x4000};
    const uint64_t low = (random() & ~(uint64_t{0xC} << 60)) | (uint64_t{0x8} << 60);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace

GameAccessData::GameAccessData()
{
    const Moment now = Now();
    EnterTime = SaveTimeText(now);
    QuitTime = EnterTime;
    StampDate(*this, now);
}

void GameAccessData::Save()
{
    const Moment now = Now();
    QuitTime = SaveTimeText(now);
    StampDate(*this, now);
}

bool GameAccessData::DepartedToday() const
{
    const auto today = LocalDate(Now());
    return day == int32_t(unsigned(today.day())) && month == int32_t(unsigned(today.month())) &&
           year == int32_t(today.year());
}

UserSaveData::UserSaveData() : UUID(NewGuid()) {}

void GameSaveData::Clear()
{
    myCraftingLevelList.clear();
    myPantrelCompleteList.clear();
    myMoney = "-1";
    currentPlayCount = 0;
    isGetReward = false;
}

}  // namespace tov
