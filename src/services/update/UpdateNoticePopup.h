#pragma once
#include "foundation/ui/UIPopup.h"

namespace tov {

/// Tells the player that another version of the game is published.
class UpdateNoticePopup : public UIPopup {
public:
    void Localize() override {}
};

}  // namespace tov
