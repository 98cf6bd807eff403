#pragma once
#include <string>
#include <utility>
#include <vector>
#include "commerce/shop/PackageData.h"
#include "commerce/shop/PackageEntryCell.h"
#include "engine/core/Component.h"

namespace tov {

class Button;
class GameObject;
class Image;
class Layout;
class Text;

/// One offer page of the package panel: the package's name, what it holds entry by entry, and its
/// purchase. Each page design adds its own words.
class PopupPackageUI : public Component {
public:
    /// Takes its parts from the package panel's file, under the page's own object.
    virtual void Bind(const Layout& layout, const std::string& page);
    /// Shows the package group: its first product's name and entries.
    virtual void Set(const std::vector<PackageData>& group);
    virtual void Localize();

    /// The product name the page sells, once set.
    const std::string& productName() const { return product; }

protected:
    /// The design's fixed texts: an object under the page, and the text key it shows.
    virtual std::vector<std::pair<std::string, std::string>> FixedTexts() const { return {}; }
    /// Runs after a purchase on this page, once the panel has been left and the package counted.
    virtual void AfterPurchase() {}

    const std::vector<PackageData>& group() const { return package; }

private:
    void Buy();

    std::vector<PackageData> package;
    std::string product;
    Text* titleText = nullptr;
    std::vector<PackageEntryCell> entries;
    std::vector<std::pair<Text*, std::string>> fixedTexts;
    Button* buyButton = nullptr;
    Text* priceText = nullptr;
};

}  // namespace tov
