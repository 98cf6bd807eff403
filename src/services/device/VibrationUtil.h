#pragma once
#include <cstdint>

namespace tov {

class IVibrator;

/// Makes the device vibrate for the game's taps, only while the player's vibration switch is on.
class VibrationUtil {
public:
    /// Takes the device's vibrator; the data chain calls it once before anything vibrates.
    static void Init();
    /// Vibrates that long when the vibration setting is on; otherwise nothing.
    static void Vibrate(int64_t milliseconds);
    static bool HasVibrator();

    /// How long a tapped tip or unlock box vibrates.
    static constexpr int64_t tapMilliseconds = 130;

private:
    /// The vibrator itself is the platform's, fetched at each use: it goes when the app closes.
    static IVibrator* Bound();
    static inline bool bound = false;
};

}  // namespace tov
