#pragma once
#include <vector>
#include "commerce/shop/PopupPackageUI.h"

namespace tov {

class Image;

/// The double income's page: a shower of coins that fades in each time the page comes up.
class DoubleCoinPPU : public PopupPackageUI {
public:
    void Bind(const Layout& layout, const std::string& page) override;
    /// Fades the coins out; the package panel calls it when it leaves while this page shows.
    void SpritesColorClear();

protected:
    void OnEnable() override;
    std::vector<std::pair<std::string, std::string>> FixedTexts() const override
    {
        return {{"descText1", "coin_double_pack_1"}};
    }

private:
    std::vector<Image*> coinSprites;
};

}  // namespace tov
