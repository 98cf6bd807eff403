#pragma once
#include "commerce/CommercePanel.h"

namespace tov {

/// Shows what the ad relay has just paid.
class RelayAdRewardPanel : public CommercePanel {
protected:
    const char* TitleKey() const override { return "relay_result_title"; }
};

}  // namespace tov
