#pragma once
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The free timed hire of a costumed manager cat, followed by a cool-down.
class HireSystem : public MonoSingleton<HireSystem> {
public:
    /// A hire or its extension runs: time is left and its countdown is going.
    bool IsHiring() const;
    /// A new hire may start: no cool-down is left, nothing runs and no cool-down is counting.
    bool CanHire() const;

private:
    // The countdowns run only between a stage's start and its end; until the hire's screens come
    // none is started, so nothing is hired.
    bool hireRoutine = false;
    bool extendRoutine = false;
    bool hireCoolRoutine = false;
};

}  // namespace tov
