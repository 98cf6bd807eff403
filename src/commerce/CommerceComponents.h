#pragma once

namespace tov {

/// Makes the components of the shop, ads and live events known to the asset files by their class names.
void RegisterCommerceComponents();

}  // namespace tov
