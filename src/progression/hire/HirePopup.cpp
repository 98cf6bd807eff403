/*
 * Connects the popup base, then the opening-soon part, to the layout and gives the latter its
 * title key.
 */
#include "progression/hire/HirePopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "free_staff_1";
}  // namespace

void HirePopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void HirePopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
