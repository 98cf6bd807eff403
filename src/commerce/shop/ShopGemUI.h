#pragma once
#include <optional>
#include <string>
#include <vector>
#include "commerce/shop/PackageData.h"
#include "engine/core/Component.h"

namespace tov {

class Button;
class GameObject;
class Layout;
class Text;

/// One gem pack of the shop: its name and gems, and its purchase. While the pack's double offer may
/// still be bought, the cell sells that instead, with the doubled gems and the last-chance mark.
class ShopGemUI : public Component {
public:
    /// Takes its parts from the shop's file, under the cell's own object.
    void Bind(const Layout& layout, const std::string& cell);
    /// The first products of a gem group and of the double group at the same place.
    void Set(const std::vector<PackageData>& basic, const std::vector<PackageData>& doubled);
    /// Chooses between the double and the basic product again and writes the cell.
    void UpdateGemUI();
    void Localize();

    /// The product on sale now, or none before `Set`.
    const PackageData* current() const;

private:
    void Buy();

    std::optional<PackageData> basicData;
    std::optional<PackageData> doubleData;
    Text* nameText = nullptr;
    Text* amountText = nullptr;
    Button* buyButton = nullptr;
    Text* priceText = nullptr;
    GameObject* doubleObj = nullptr;
    Text* doubleAmountText = nullptr;
    GameObject* lastOneObj = nullptr;
    Text* lastOneText = nullptr;
    GameObject* saleObj = nullptr;
    Text* saleText = nullptr;
};

}  // namespace tov
