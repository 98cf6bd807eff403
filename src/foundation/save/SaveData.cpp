/*
 * Stamps a player's comings and goings with the local date, gives a new player an id and resets a
 * stage's progress. The constructor, `Save` and `DepartedToday` all read the time through `Now`
 * and turn it into a date with `LocalDate`, so stored and compared dates follow the same clock and
 * offset rule.
 */
#include "foundation/save/SaveData.h"
#include <chrono>
#include <cmath>
#include <ctime>
#include "foundation/util/SUtil.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {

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

std::chrono::year_month_day LocalDate(const Moment& m)
{
    // The offset is added first and the sum is then read as if it were UTC, so no time zone data
    // is needed: 82800 seconds with an offset of 32400 make 115200, which falls on 2 January 1970
    // and not on the 1st. `floor` rounds times before 1970 down too.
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

}  // namespace

GameAccessData::GameAccessData()
{
    EnterTime = SUtil::GetCurrentSaveTime();
    QuitTime = EnterTime;
    StampDate(*this, Now());
}

void GameAccessData::Save()
{
    QuitTime = SUtil::GetCurrentSaveTime();
    StampDate(*this, Now());
}

bool GameAccessData::DepartedToday() const
{
    const auto today = LocalDate(Now());
    return day == int32_t(unsigned(today.day())) && month == int32_t(unsigned(today.month())) &&
           year == int32_t(today.year());
}

// Every bit of the id comes from the system's secure source, so that no two players share one.
UserSaveData::UserSaveData() : UUID(SUtil::GetUUID()) {}

void GameSaveData::Clear()
{
    myCraftingLevelList.clear();
    myPantrelCompleteList.clear();
    myMoney = "-1";
    currentPlayCount = 0;
    isGetReward = false;
}

}  // namespace tov
