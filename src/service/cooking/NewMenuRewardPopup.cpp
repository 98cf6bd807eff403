#include "service/cooking/NewMenuRewardPopup.h"
#include "engine/asset/Template.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "table_open_gem_1";
}  // namespace

void NewMenuRewardPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    soon.Bind(layout);
}

void NewMenuRewardPopup::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
