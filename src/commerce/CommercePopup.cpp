/*
 * Finds the ribbon title and the optional soon line in the layout, then words them in Localize.
 * Bind adds to UIPopup::Bind rather than replacing it; a soon line the layout lacks stays null and
 * is skipped.
 */
#include "commerce/CommercePopup.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"

namespace tov {

void CommercePopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    if (layout.root().FindDeep("soonText"))
        soonText = layout.Get<Text>("soonText");
}

void CommercePopup::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(TitleKey()));
    if (soonText)
        soonText->SetText(Global::GetLocalData("screen_opening_soon"));
}

}  // namespace tov
