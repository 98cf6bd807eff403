#pragma once
#include "commerce/CommercePanel.h"

namespace tov {

/// Announces an open weekend challenge and leads to its missions.
class ChallengeStartPanel : public CommercePanel {
protected:
    const char* TitleKey() const override { return "Challenge_Event_5"; }
};

}  // namespace tov
