#pragma once
#include "foundation/core/MonoSingleton.h"

namespace tov {

struct EfficientSystemSaveData;

/// The player's timed boosts: double and fivefold income and the speed wings, and the rates that
/// income, cooking and walking read from them every frame.
class EfficientSystem : public MonoSingleton<EfficientSystem> {
public:
    /// 1, times the double booster's rate while it runs, times the fivefold one's while it runs.
    float GetTotalBoosterRate() const;
    /// The cooking clock's factor: the wings' rate while they run, else 1.
    float GetMakeSpeedRate() const;
    float GetCatsMoveSpeedRate() const;
    float GetGuestsMoveSpeedRate() const;

    // Settings of the scene object.
    float boosterRate = 2;
    float bigBoosterRate = 5;
    float makeSpeedRate = 2;
    float catsMoveSpeedRate = 2;
    float guestsMoveSpeedRate = 2;

private:
    static const EfficientSystemSaveData& esSD();
    static bool WingsRun();
};

}  // namespace tov
