/*
 * Looks up the title and the "come back soon" line in the layout and fills them with localized
 * text; a text the layout lacks is skipped.
 */
#include "services/OpeningSoonPopup.h"
#include "engine/asset/Template.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {

void OpeningSoonPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    soonText = layout.Get<Text>("soonText");
}

void OpeningSoonPopup::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(TitleKey()));
    if (soonText)
        soonText->SetText(Global::GetLocalData(soonKey));
}

}  // namespace tov
