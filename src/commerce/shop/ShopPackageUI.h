#pragma once
#include <string>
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

/// One page of the shop's package carousel: a package's name, its first entries and the button that
/// opens its offer page. It shows only while the package has not been bought.
class ShopPackageUI : public Component {
public:
    /// Takes its parts from the shop's file, under the cell's own object.
    virtual void Bind(const Layout& layout, const std::string& cell);
    /// Shows the group's last product; whether the cell shows.
    virtual bool Set(const std::vector<PackageData>& group);
    /// Shows the cell while its package has not been bought; whether it shows.
    virtual bool UpdateUI();
    virtual void Localize();

    const std::string& productName() const { return package.Product_Name; }

private:
    void Tap();

    PackageData package;
    bool hasPackage = false;
    Text* titleText = nullptr;
    Button* buyButton = nullptr;
    Text* priceText = nullptr;
    GameObject* saleObj = nullptr;
    Text* saleText = nullptr;
    std::vector<PackageEntryCell> entries;
};

}  // namespace tov
