#pragma once
#include "commerce/CommercePanel.h"

namespace tov {

/// The area pass: the free and the paid gifts of the player's areas.
class WorldBattlePassPanel : public CommercePanel {
protected:
    const char* TitleKey() const override { return "pass_title"; }
};

}  // namespace tov
