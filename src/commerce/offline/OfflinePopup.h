#pragma once
#include "foundation/ui/UIPopup.h"

namespace tov {

/// The coins earned while away, offered at start-up and on returning to the game.
class OfflinePopup : public UIPopup {
public:
    void Localize() override {}
};

}  // namespace tov
