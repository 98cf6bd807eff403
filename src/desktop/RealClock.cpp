/*
 * Reads the system clock as fractional seconds since the Unix epoch and passes offset queries on
 * to LocalUtcOffsetAt.
 */
#include "desktop/RealClock.h"
#include <chrono>
#include "desktop/LocalOffset.h"

namespace tov::desktop {

double RealClock::NowUtc() const
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int64_t RealClock::UtcOffsetAt(double utcSeconds) const
{
    return LocalUtcOffsetAt(utcSeconds);
}

}  // namespace tov::desktop
