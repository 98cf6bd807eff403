/*
 * Leaves the content to its OpeningSoon member, which gets the layout after the base popup and
 * later the title key.
 */
#include "progression/boost/SpeedItemInfoPopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "speed_item_info_title";
}  // namespace

void SpeedItemInfoPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void SpeedItemInfoPopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
