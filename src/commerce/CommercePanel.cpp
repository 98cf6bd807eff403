/*
 * Fills the frame the commerce pages share from the layout and the text table. Bind finds the
 * parts, Init wires the close button and Localize sets the words, so Bind has to come first; parts
 * left null are skipped.
 */
#include "commerce/CommercePanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void CommercePanel::Bind(const Layout& layout)
{
    titleText = layout.Get<Text>("ribbon/label");
    exitButton = layout.Get<Button>("exitButton");
    // Only a page still waiting for its content has the line.
    if (layout.root().FindDeep("soonText"))
        soonText = layout.Get<Text>("soonText");
}

void CommercePanel::Init()
{
    if (exitButton) {
        // Cleared first, so that a repeated Init leaves one listener and not two.
        exitButton->onClick.RemoveAllListeners();
        exitButton->onClick.AddListener([] { UIHandler::ShowPanel<InGamePanel>(); });
    }
    UIPanel::Init();
}

void CommercePanel::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(TitleKey()));
    if (soonText)
        soonText->SetText(Global::GetLocalData("screen_opening_soon"));
}

}  // namespace tov
