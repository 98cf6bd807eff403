/*
 * Passes each frame's unscaled time to the service while one is attached.
 */
#include "engine/ads/CardAdsClock.h"
#include "engine/ads/CardAds.h"
#include "engine/core/Time.h"

namespace tov {

void CardAdsClock::Update()
{
    if (service)
        service->Tick(Time::unscaledDeltaTime());
}

}  // namespace tov
