#pragma once
#include "commerce/shop/ShopPackageUI.h"

namespace tov {

/// The surprise sale's page of the shop's carousel: offered only in the Portuguese, Indonesian and
/// Thai games.
class SpecialSalesSPU : public ShopPackageUI {
public:
    bool UpdateUI() override;
};

}  // namespace tov
