/*
 * Finds or adds the two event components on its own object and does UTC day arithmetic.
 */
#include "commerce/event/EventManager.h"
#include "engine/core/GameObject.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {

Routine EventManager::Init()
{
    ChallengeEvent* challenge = GetComponent<ChallengeEvent>();
    challengeEvent = challenge ? challenge : &gameObject().AddComponent<ChallengeEvent>();
    RelayAdReward* relay = GetComponent<RelayAdReward>();
    relayAdReward = relay ? relay : &gameObject().AddComponent<RelayAdReward>();
    // Both refs are set before this wait, so code that runs meanwhile already finds them.
    co_await challengeEvent->Init();
    co_await NextFrame{};
}

std::chrono::sys_days EventManager::GetUTCDay(int days)
{
    const IClock* clock = Platform::Get().clock;
    // Without a clock the time is 0, so GetUTCDay(1) gives 1970-01-02.
    const auto now = std::chrono::sys_seconds(std::chrono::seconds(int64_t(clock ? clock->NowUtc() : 0)));
    return std::chrono::floor<std::chrono::days>(now) + std::chrono::days(days);
}

}  // namespace tov
