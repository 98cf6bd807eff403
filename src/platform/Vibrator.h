#pragma once
#include <cstdint>

namespace tov {

/// The device's vibration motor.
class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual bool HasVibrator() const = 0;
    /// Vibrates once for that many milliseconds.
    virtual void Vibrate(int64_t milliseconds) = 0;
};

}  // namespace tov
