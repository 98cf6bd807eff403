#pragma once
#include "commerce/shop/PopupPackageUI.h"

namespace tov {

class Transform;

/// The ad removal's page: what the player no longer has to watch for, and the gems that come with it,
/// which fly to the counter of the screen the page was opened over.
class AdRemovePPU : public PopupPackageUI {
public:
    void Bind(const Layout& layout, const std::string& page) override;

protected:
    std::vector<std::pair<std::string, std::string>> FixedTexts() const override;
    void AfterPurchase() override;

private:
    Transform* gemImage = nullptr;
};

}  // namespace tov
