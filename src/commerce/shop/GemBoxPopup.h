#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// Tells the chances of each grade in the special and the luxury box.
class GemBoxPopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "gem_box_title"; }
};

}  // namespace tov
