#pragma once
#include <optional>
#include "commerce/shop/ShopRows.h"
#include "foundation/ui/UIPopup.h"

namespace tov {

/// Tells what a reward item is: its picture, name and description.
class ItemInfoPopup : public UIPopup {
public:
    void Localize() override {}
    /// The item to show next time the popup opens.
    void Set(const ItemData& data) { shown = data; }
    const std::optional<ItemData>& item() const { return shown; }

private:
    std::optional<ItemData> shown;
};

}  // namespace tov
