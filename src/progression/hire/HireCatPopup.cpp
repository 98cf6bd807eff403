/*
 * Fills the popup from its layout, base before opening-soon part, and localizes only that part's
 * title.
 */
#include "progression/hire/HireCatPopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "hire_cat_title";
}  // namespace

void HireCatPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void HireCatPopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
