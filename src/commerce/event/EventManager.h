#pragma once
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class ChallengeEvent;

/// The live events of the game: it holds the weekend challenge for everybody to report to.
class EventManager : public MonoSingleton<EventManager> {
public:
    /// Start-up step: finds its event components, then waits a frame.
    Routine Init();
    static inline ChallengeEvent* challengeEvent = nullptr;

protected:
    void OnDestroy() override;
};

}  // namespace tov
