#pragma once
#include "commerce/CommercePanel.h"

namespace tov {

/// Shows the costumes just drawn from one or more boxes.
class GachaPanel : public CommercePanel {
protected:
    const char* TitleKey() const override { return "gacha_title"; }
};

}  // namespace tov
