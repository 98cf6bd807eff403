#include "desktop/RealClock.h"
#include <chrono>
#include "desktop/DesktopServices.h"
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

// The driver's clock keeps the real time zone: only its instant is made up.
int64_t VirtualClock::UtcOffsetAt(double utcSeconds) const
{
    return LocalUtcOffsetAt(utcSeconds);
}

}  // namespace tov::desktop
