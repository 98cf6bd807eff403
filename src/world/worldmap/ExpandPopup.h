#pragma once
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

/// Offers the move to the next stage: the stage played and the one after it, the goal and the reward.
class ExpandPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;

private:
    OpeningSoon soon;
};

}  // namespace tov
