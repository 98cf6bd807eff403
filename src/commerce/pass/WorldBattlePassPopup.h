#pragma once
#include "commerce/CommercePopup.h"

namespace tov {

/// The area pass of the player's current area, opened from the world map.
class WorldBattlePassPopup : public CommercePopup {
protected:
    const char* TitleKey() const override { return "pass_title"; }
};

}  // namespace tov
