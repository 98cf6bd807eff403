#pragma once
#include <cstdint>

namespace tov::desktop {

/// The local time zone's offset from UTC in seconds at an instant, by the rules of `TZ` (or the
/// machine's zone), read again on every call so that a changed `TZ` counts.
int64_t LocalUtcOffsetAt(double utcSeconds);

}  // namespace tov::desktop
