/*
 * Binds the popup base first and its opening-soon part second, then titles that part from the key
 * below.
 */
#include "progression/costume/CostumeUpgradePopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "costume_upgrade_title";
}  // namespace

void CostumeUpgradePopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void CostumeUpgradePopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
