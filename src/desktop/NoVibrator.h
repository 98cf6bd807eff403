#pragma once
#include "platform/Vibrator.h"

namespace tov::desktop {

/// A computer has no vibration motor: the game's vibrations are asked for and nothing moves.
class NoVibrator : public IVibrator {
public:
    bool HasVibrator() const override { return false; }
    void Vibrate(int64_t) override {}
};

}  // namespace tov::desktop
