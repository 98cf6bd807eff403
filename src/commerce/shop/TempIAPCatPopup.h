#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// Offers the staff package: a dressed cat that joins the staff.
class TempIAPCatPopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "staff_package_title"; }
};

}  // namespace tov
