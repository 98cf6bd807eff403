#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// Tells the chances of each grade in the basic box, level by level.
class RewardBoxPopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "reward_box_title"; }
};

}  // namespace tov
