#pragma once
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

/// Offers manager cats for hire: each with its three costumes, hired for a while.
class HirePopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;

private:
    OpeningSoon soon;
};

}  // namespace tov
