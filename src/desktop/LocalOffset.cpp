#include "desktop/LocalOffset.h"
#include <cmath>
#include <ctime>

namespace tov::desktop {

int64_t LocalUtcOffsetAt(double utcSeconds)
{
    // localtime_r does not promise to look at TZ again; tzset does.
    tzset();
    const auto instant = std::time_t(std::floor(utcSeconds));
    std::tm local {};
    if (localtime_r(&instant, &local) == nullptr)
        return 0;
    return local.tm_gmtoff;
}

}  // namespace tov::desktop
