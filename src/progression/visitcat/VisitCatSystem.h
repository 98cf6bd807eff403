#pragma once
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The door-to-door sales: a seller cat that comes by the running stage with an offer.
class VisitCatSystem : public MonoSingleton<VisitCatSystem> {
public:
    /// Start-up, per-stage and stage-end steps: each waits one frame, then does its part.
    Routine Init();
    Routine Setting();
    Routine Over();

    /// The sales belong to a stage between its set-up and its end.
    bool inStage = false;

private:
    void VisitInit();
    void VisitSetting();
    void VisitOver();
};

}  // namespace tov
