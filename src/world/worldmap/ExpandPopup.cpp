#include "world/worldmap/ExpandPopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "stage_move_title";
}  // namespace

void ExpandPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void ExpandPopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
