#pragma once
#include "commerce/shop/ShopPackageUI.h"

namespace tov {

class Text;

/// The double income's page of the shop's carousel, with a line on what it does.
class DoubleCoinSPU : public ShopPackageUI {
public:
    void Bind(const Layout& layout, const std::string& cell) override;
    void Localize() override;

private:
    Text* descText = nullptr;
};

}  // namespace tov
