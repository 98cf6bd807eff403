#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// The coins earned while away, offered at start-up and on returning to the game.
class OfflinePopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "offline_title"; }
};

}  // namespace tov
