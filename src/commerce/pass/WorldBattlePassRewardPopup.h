#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// Shows a gift of the area pass as it is claimed.
class WorldBattlePassRewardPopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "pass_reward_title"; }
};

}  // namespace tov
