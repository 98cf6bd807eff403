#pragma once
#include <string>
#include <vector>
#include "commerce/shop/PackageData.h"
#include "engine/core/Component.h"

namespace tov {

class Button;
class GameObject;
class Image;
class Layout;
class Text;

/// One offer page of the package panel: the package's name, what it holds entry by entry, and its
/// purchase.
class PopupPackageUI : public Component {
public:
    /// Takes its parts from the package panel's file, under the page's own object.
    void Bind(const Layout& layout, const std::string& page);
    /// Shows the package group: its first product's name and entries.
    void Set(const std::vector<PackageData>& group);
    void Localize();

    /// The product name the page sells, once set.
    const std::string& productName() const { return product; }

private:
    struct Entry {
        GameObject* object = nullptr;
        Image* icon = nullptr;
        Text* amount = nullptr;
    };

    std::vector<PackageData> package;
    std::string product;
    Text* titleText = nullptr;
    std::vector<Entry> entries;
    Button* buyButton = nullptr;
    Text* priceText = nullptr;

    void Buy();
};

}  // namespace tov
