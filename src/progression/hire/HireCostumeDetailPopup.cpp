/*
 * Lets the popup base and the opening-soon part each bind to the same layout; the latter localizes
 * the title.
 */
#include "progression/hire/HireCostumeDetailPopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "hire_costume_title";
}  // namespace

void HireCostumeDetailPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void HireCostumeDetailPopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
