/*
 * Binds the base popup first, then lets the OpeningSoon member bind to the same layout and
 * localise the title key.
 */
#include "progression/boost/PromotionCancelPopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "operate_popup_18";
}  // namespace

void PromotionCancelPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void PromotionCancelPopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
