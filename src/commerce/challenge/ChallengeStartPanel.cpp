/*
 * Shows a panel with two description lines, the time left and a button that opens ChallengePanel.
 * Localize stores the text that UISet puts in front of the time, so it has to run before UISet;
 * otherwise the time appears without it. Widgets that Bind did not find are skipped.
 */
#include "commerce/challenge/ChallengeStartPanel.h"
#include "commerce/challenge/ChallengePanel.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"

namespace tov {

void ChallengeStartPanel::Bind(const Layout& layout)
{
    CommercePanel::Bind(layout);
    descriptionText_1 = layout.Get<Text>("descriptionText_1");
    descriptionText_2 = layout.Get<Text>("descriptionText_2");
    remainTimeText = layout.Get<Text>("remainTimeText");
    startButton = layout.Get<Button>("startButton");
    startText = layout.Get<Text>("startButton/label");
}

void ChallengeStartPanel::Init()
{
    if (startButton) {
        // Clearing first keeps a repeated Init from stacking a second listener, which would open
        // the panel twice on one click.
        startButton->onClick.RemoveAllListeners();
        startButton->onClick.AddListener([] { UIHandler::ShowPanel<ChallengePanel>(); });
    }
    CommercePanel::Init();
}

void ChallengeStartPanel::Localize()
{
    CommercePanel::Localize();
    if (descriptionText_1)
        descriptionText_1->SetText(Global::GetLocalData("Challenge_Event_6"));
    if (descriptionText_2)
        descriptionText_2->SetText(Global::GetLocalData("Challenge_Event_7"));
    remainTimeFormat = Global::GetLocalData("Challenge_Event_2");
    if (startText)
        startText->SetText(Global::GetLocalData("Challenge_Event_8"));
}

void ChallengeStartPanel::UISet(double remainTime)
{
    if (remainTimeText)
        remainTimeText->SetText(remainTimeFormat + SUtil::GetDHMTimeText(remainTime));
}

}  // namespace tov
