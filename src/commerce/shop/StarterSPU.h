#pragma once
#include "commerce/shop/ShopPackageUI.h"

namespace tov {

/// The starter package's page of the shop's carousel; it is the plain cell.
class StarterSPU : public ShopPackageUI {};

}  // namespace tov
