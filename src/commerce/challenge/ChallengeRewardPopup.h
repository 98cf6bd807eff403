#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// Lets the player pick the costume of a challenge track's step.
class ChallengeRewardPopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "Challenge_Event_9"; }
};

}  // namespace tov
