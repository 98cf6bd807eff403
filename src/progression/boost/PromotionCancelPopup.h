#pragma once
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

/// Asks whether to stop the running promotion of a dish, which starts its cool-down.
class PromotionCancelPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;

private:
    OpeningSoon soon;
};

}  // namespace tov
