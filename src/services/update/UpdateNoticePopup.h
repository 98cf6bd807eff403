#pragma once
#include "foundation/ui/UIPopup.h"

namespace tov {

/// Tells the player that another version of the game is published.
class UpdateNoticePopup : public UIPopup {
public:
    void Localize() override {}
    /// Shows the notice when the content server's check found that another version is published.
    void ReserveShow();
};

}  // namespace tov
