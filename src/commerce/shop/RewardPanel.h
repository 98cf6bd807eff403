#pragma once
#include "commerce/CommercePanel.h"

namespace tov {

/// Shows one reward that has just been granted.
class RewardPanel : public CommercePanel {
protected:
    const char* TitleKey() const override { return "reward_title"; }
};

}  // namespace tov
