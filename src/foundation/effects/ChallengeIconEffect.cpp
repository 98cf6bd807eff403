/*
 * On landing, calls the challenge panel's GainEventMoney, and does nothing when the UI handler or
 * that panel is absent.
 */
#include "foundation/effects/ChallengeIconEffect.h"
#include "commerce/challenge/ChallengePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void ChallengeIconEffect::Land()
{
    if (UIHandler::HasInstance())
        if (ChallengePanel* challenge = UIHandler::GetPanel<ChallengePanel>())
            challenge->GainEventMoney();
}

}  // namespace tov
