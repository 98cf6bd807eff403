#pragma once
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "progression/hire/HireStaff.h"

namespace tov {

/// The free timed hire of a costumed manager cat, followed by a cool-down.
class HireSystem : public MonoSingleton<HireSystem> {
public:
    /// A hire or its extension runs: time is left and its countdown is going.
    bool IsHiring() const;
    /// A new hire may start: no cool-down is left, nothing runs and no cool-down is counting.
    bool CanHire() const;

    /// Start-up step (one frame): the hire's and the cool-down's lengths, and its timers brought up
    /// to date for the time away.
    Routine Init();
    /// Per-stage step (one frame): the saved state again, and the hire screen set up for it.
    Routine Setting();
    /// Stage-end step (one frame): the running countdowns stop.
    Routine Over();

    /// Seconds a hire lasts and its cool-down.
    float hireTime = 0;
    float hireCoolTime = 0;

    /// The manager cat hired now, or last: its body and its costumes.
    HireStaff currentStaffData;

    // The countdowns run only between a stage's start and its end, each while its flag is up; until
    // the hire's screens come none is started, so nothing is hired.
    bool hireRoutine = false;
    bool extendRoutine = false;
    bool hireCoolRoutine = false;
};

}  // namespace tov
