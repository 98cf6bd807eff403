#pragma once
#include "services/OpeningSoonPopup.h"

namespace tov {

/// Shows what a redeemed coupon gave.
class CouponInfoPopup : public OpeningSoonPopup {
protected:
    std::string_view TitleKey() const override { return "coupon_info_title"; }
};

}  // namespace tov
