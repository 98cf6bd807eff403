#pragma once
#include <optional>
#include "foundation/ui/UIPopup.h"
#include "progression/costume/Costume.h"

namespace tov {

/// Tells what a costume is: its picture, grade and the bonuses it gives at its level.
class CostumeItemInfoPopup : public UIPopup {
public:
    void Localize() override {}
    /// The costume to show next time the popup opens.
    void SetCostume(const Costume& costume) { shown.emplace(costume); }
    const std::optional<Costume>& costume() const { return shown; }

private:
    std::optional<Costume> shown;
};

}  // namespace tov
