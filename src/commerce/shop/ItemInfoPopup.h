#pragma once
#include <optional>
#include "commerce/CommercePopup.h"
#include "commerce/shop/ShopRows.h"

namespace tov {

class Image;
class Text;

/// A read-only card of one reward item: its name, its kind, its icon and what it does.
class ItemInfoPopup : public CommercePopup {
public:
    void Bind(const Layout& layout) override;
    void Localize() override;
    /// Fills the card with the item and its kind; it does not show it.
    void Set(const ItemData& data);
    const std::optional<ItemData>& item() const { return itemData; }

protected:
    const char* TitleKey() const override { return "item_info_title"; }

private:
    void WriteTexts();

    std::optional<ItemData> itemData;
    std::optional<ItemTypeData> itemTypeData;
    Text* nameText = nullptr;
    Text* typeText = nullptr;
    Image* iconImage = nullptr;
    Text* descText = nullptr;
};

}  // namespace tov
