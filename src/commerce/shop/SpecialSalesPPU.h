#pragma once
#include <vector>
#include "commerce/shop/PopupPackageUI.h"

namespace tov {

class Text;

/// The surprise sale's page: its header, and the name of each thing it sells beside its picture.
class SpecialSalesPPU : public PopupPackageUI {
public:
    void Bind(const Layout& layout, const std::string& page) override;
    void Set(const std::vector<PackageData>& group) override;
    void Localize() override;

protected:
    std::vector<std::pair<std::string, std::string>> FixedTexts() const override
    {
        return {{"headerText", "Sale_Package_2"}};
    }

private:
    std::vector<Text*> itemTexts;
};

}  // namespace tov
