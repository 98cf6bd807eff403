#include "commerce/shop/BMManager.h"
#include <algorithm>

namespace tov {

bool BMManager::HasPackage(std::string_view type) const
{
    return std::ranges::find(packageNames, type) != packageNames.end();
}

// An offer is reported as made only when its page really opened: a name without an offer, or an
// offer without a page, is no offer at all.
bool BMManager::CheckPackage_First(std::string_view type, bool condition)
{
    return condition && HasPackage(type) && AutoShowPackagePopup(type);
}

bool BMManager::CheckPackage_AutoShow(std::string_view type, bool condition, int session)
{
    return condition && HasPackage(type) && AutoShowPackagePopup(type);
}

// The pages live on the package panel, which the shop brings; until then none opens.
bool BMManager::AutoShowPackagePopup(std::string_view type)
{
    return false;
}

// No purchase nor offer is recorded before the shop sells; the condition alone decides until then.
bool BMManager::OnlyCheckPackage_IconShow(std::string_view type, bool condition) const { return condition; }

}  // namespace tov
