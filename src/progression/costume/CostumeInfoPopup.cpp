/*
 * Passes binding and texts on to its OpeningSoon part, giving it this popup's own title key.
 */
#include "progression/costume/CostumeInfoPopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "costume_info_title";
}  // namespace

void CostumeInfoPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void CostumeInfoPopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
