#pragma once
#include "commerce/shop/PopupPackageUI.h"

namespace tov {

/// The starter package's page: what it brings a new café, and that it is sold only once.
class StarterPPU : public PopupPackageUI {
protected:
    std::vector<std::pair<std::string, std::string>> FixedTexts() const override
    {
        return {{"descText1", "starterpack_2_tile"}, {"descText2", "starterpack_2_desc"},
                {"descText3", "special_pack_1"}};
    }
};

}  // namespace tov
