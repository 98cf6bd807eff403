#pragma once
#include <memory>
#include "commerce/shop/ShopRows.h"
#include "engine/core/Routine.h"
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

    /// Start-up, per-stage and stage-end steps: each waits one frame, then sets the timers up from
    /// the save, starts them for the stage or stops them.
    Routine Init();
    Routine Setting();
    Routine Over();
    /// The boosts' countdowns run between a stage's set-up and its end.
    bool IsCounting() const { return countdown.IsRunning(); }

    /// The boosts' rows and design values, read once on first use and kept for the run.
    struct DataGroup {
        /// The "Item" rows of the double and the fivefold booster: their names, icons and minutes.
        ItemData x2ItemData;
        ItemData x5ItemData;
        /// The chance, in percent, that an ordered dish is the promoted one.
        float PROMOTION_MENU_RATE = 0;
    };
    const DataGroup& dataGroup();

    // Settings of the scene object.
    float boosterRate = 2;
    float bigBoosterRate = 5;
    float makeSpeedRate = 2;
    float catsMoveSpeedRate = 2;
    float guestsMoveSpeedRate = 2;

private:
    static const EfficientSystemSaveData& esSD();
    static bool WingsRun();
    void BoosterInit();
    void BoosterSetting();
    void BoosterOver();
    /// Counts every boost's time and cool-down down by the game time, to 0.
    Routine CountDown();

    RoutineHandle countdown;

    std::unique_ptr<DataGroup> data;
};

}  // namespace tov
