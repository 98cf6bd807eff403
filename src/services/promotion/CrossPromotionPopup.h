#pragma once
#include "foundation/ui/UIPopup.h"

namespace tov {

/// A full-screen picture promoting another game of the studio, with a link to its store page.
class CrossPromotionPopup : public UIPopup {
public:
    void Localize() override {}
};

}  // namespace tov
