#pragma once
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

/// Tells how the free speed wings are earned.
class SpeedItemInfoPopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;

private:
    OpeningSoon soon;
};

}  // namespace tov
