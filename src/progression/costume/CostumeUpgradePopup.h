#pragma once
#include "foundation/ui/OpeningSoon.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

/// Levels a costume up by feeding it other costumes.
class CostumeUpgradePopup : public UIPopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;

private:
    OpeningSoon soon;
};

}  // namespace tov
