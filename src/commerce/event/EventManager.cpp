#include "commerce/event/EventManager.h"
#include "commerce/challenge/ChallengeEvent.h"
#include "engine/core/GameObject.h"

namespace tov {

Routine EventManager::Init()
{
    challengeEvent = GetComponent<ChallengeEvent>();
    if (challengeEvent == nullptr)
        challengeEvent = &gameObject().AddComponent<ChallengeEvent>();
    co_await NextFrame{};
}

void EventManager::OnDestroy()
{
    challengeEvent = nullptr;
    MonoSingleton<EventManager>::OnDestroy();
}

}  // namespace tov
