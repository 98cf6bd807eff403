/*
 * Passes one layout to the popup base and the opening-soon part, which takes its title by key.
 */
#include "progression/hire/ExtendPopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "rehire_popup_tile";
}  // namespace

void ExtendPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void ExtendPopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
