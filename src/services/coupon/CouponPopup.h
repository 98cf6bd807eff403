#pragma once
#include "services/OpeningSoonPopup.h"

namespace tov {

/// Takes a coupon code from the player and redeems it for its rewards.
class CouponPopup : public OpeningSoonPopup {
protected:
    std::string_view TitleKey() const override { return "coupon_title"; }
};

}  // namespace tov
