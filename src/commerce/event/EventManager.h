#pragma once
#include <chrono>
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/relay/RelayAdReward.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// Holds the live events that the rest of the game reports to: the relay ad reward and the weekend
/// challenge. Either may be absent; reports to an absent one go nowhere.
class EventManager : public MonoSingleton<EventManager> {
public:
    /// Start-up step: keeps its event components where everybody finds them, runs the challenge's
    /// own start-up, then waits a frame.
    Routine Init();
    /// Midnight of today's UTC date, `days` days on (or back).
    static std::chrono::sys_days GetUTCDay(int days);
    static inline Ref<RelayAdReward> relayAdReward;
    static inline Ref<ChallengeEvent> challengeEvent;
};

}  // namespace tov
