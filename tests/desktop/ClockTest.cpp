/*
 * Checks that the real and the virtual clock give the same UTC offsets for several time zones,
 * including both sides of each daylight saving change, and that each tells the time properly. The
 * zone is process-wide state in the TZ variable, so a scoped helper sets it for each case and
 * restores it before the next.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include "desktop/DesktopServices.h"

namespace tov::desktop {
namespace {

/// Sets TZ for one test and puts back what was there.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            saved = old;
        setenv("TZ", zone, 1);
    }
    ~TimeZone()
    {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        // Makes the C library read the restored TZ again; otherwise it could go on using the zone
        // of the last case.
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from being set to an empty string.
    std::optional<std::string> saved;
};

constexpr double kSpringForward2026 = 1772953200; // 2026-03-08 07:00 UTC: 02:00 in New York
constexpr double kFallBack2026 = 1793512800; // 2026-11-01 06:00 UTC: 02:00 summer time in New York
constexpr double kMidsummer2026 = 1780272000; // 2026-06-01 00:00 UTC
constexpr int64_t kHour = 3600;

TEST(Clock, OffsetsFollowTheZoneAcrossDaylightSaving)
{
    struct Case {
        const char* zone;
        double at;
        int64_t offset;
    };
    // The change itself belongs to the new offset: New York is at -5 hours one second before the
    // spring moment and at -4 on it. The half second before the autumn change must not be rounded
    // up into winter time.
    const Case cases[] = {
        { "Asia/Seoul", kMidsummer2026, 9 * kHour },
        { "Asia/Seoul", kSpringForward2026, 9 * kHour },
        { "America/New_York", kSpringForward2026 - 1, -5 * kHour },
        { "America/New_York", kSpringForward2026, -4 * kHour },
        { "America/New_York", kFallBack2026 - 0.5, -4 * kHour },
        { "America/New_York", kFallBack2026, -5 * kHour },
        { "Asia/Kolkata", kMidsummer2026, 5 * kHour + 30 * 60 },
        { "UTC", kMidsummer2026, 0 },
    };
    const auto real = CreateRealClock();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.at));
        // Set before either clock is asked, and undone at the end of each pass.
        TimeZone zone(c.zone);
        const VirtualClock virtualClock(c.at);
        EXPECT_EQ(real->UtcOffsetAt(c.at), c.offset);
        EXPECT_EQ(virtualClock.UtcOffsetAt(virtualClock.NowUtc()), c.offset);
    }
}

TEST(Clock, RealClockTellsTheTimeAndTheVirtualOneMovesWhenTold)
{
    const auto real = CreateRealClock();
    const double now = real->NowUtc();
    EXPECT_NEAR(now, double(std::time(nullptr)), 2.0);
    VirtualClock clock(kMidsummer2026);
    clock.Advance(90.5);
    EXPECT_DOUBLE_EQ(clock.NowUtc(), kMidsummer2026 + 90.5);
}

}  // namespace
}  // namespace tov::desktop
