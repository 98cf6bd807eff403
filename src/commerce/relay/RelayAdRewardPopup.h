#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// The ladder of the ad relay: a reward for every ad watched in a row.
class RelayAdRewardPopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "relay_title"; }
};

}  // namespace tov
