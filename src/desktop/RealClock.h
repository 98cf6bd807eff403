#pragma once
#include "platform/Device.h"

namespace tov::desktop {

/// The machine's wall clock and time zone.
class RealClock : public IClock {
public:
    double NowUtc() const override;
    int64_t UtcOffsetAt(double utcSeconds) const override;
};

}  // namespace tov::desktop
