/*
 * Looks up two text parts once in `Bind` and fills them from the language data on each `Localize`.
 */
#include "foundation/ui/OpeningSoon.h"
#include "engine/asset/Template.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {

namespace {
constexpr const char* kSoonKey = "screen_opening_soon";
}  // namespace

void OpeningSoon::Bind(const Layout& layout)
{
    titleText = layout.Get<Text>("ribbon/label");
    soonText = layout.Get<Text>("soonText");
}

void OpeningSoon::Localize(std::string_view titleKey) const
{
    // A screen file may lack either part; the other is still written.
    if (titleText)
        titleText->SetText(Global::GetLocalData(titleKey));
    if (soonText)
        soonText->SetText(Global::GetLocalData(kSoonKey));
}

}  // namespace tov
