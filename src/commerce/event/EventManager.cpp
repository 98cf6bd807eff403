#include "commerce/event/EventManager.h"
#include "engine/core/GameObject.h"

namespace tov {

Routine EventManager::Init()
{
    ChallengeEvent* challenge = GetComponent<ChallengeEvent>();
    challengeEvent = challenge ? challenge : &gameObject().AddComponent<ChallengeEvent>();
    RelayAdReward* relay = GetComponent<RelayAdReward>();
    relayAdReward = relay ? relay : &gameObject().AddComponent<RelayAdReward>();
    co_await NextFrame{};
}

}  // namespace tov
