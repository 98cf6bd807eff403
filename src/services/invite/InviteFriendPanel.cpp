/*
 * Fills and shows the invitation board. Bind looks the widgets up by their layout paths, Init
 * wires the exit button back to the in-game panel, and Localize and UpdateGemUI write the texts.
 * These last three test each widget pointer before use, so a null one is skipped and the rest
 * still works.
 */
#include "services/invite/InviteFriendPanel.h"
#include "engine/asset/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"
#include "services/OpeningSoonPopup.h"

namespace tov {
namespace {
constexpr std::string_view kTitleKey = "invite_board_title";
}  // namespace

void InviteFriendPanel::Bind(const Layout& layout)
{
    exitBtn = layout.Get<Button>("exitButton");
    titleText = layout.Get<Text>("ribbon/label");
    gemAmountText = layout.Get<Text>("gemUI/label");
    soonText = layout.Get<Text>("soonText");
}

void InviteFriendPanel::Init()
{
    UIPanel::Init();
    if (exitBtn) {
        // Cleared first, so that running Init again does not leave two listeners on the button.
        exitBtn->onClick.RemoveAllListeners();
        exitBtn->onClick.AddListener([] { UIHandler::ShowPanel<InGamePanel>(); });
    }
}

void InviteFriendPanel::Show()
{
    // At once and whole: a fade-out still running from the last time it was left would hide it again.
    CanvasGroup& group = Cvsg();
    Tweens::KillTweensOf(group);
    group.alpha = 1;
    group.blocksRaycasts = true;
    group.interactable = true;
    UIBase::Show();
}

void InviteFriendPanel::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    // The key belongs to OpeningSoonPopup, so a change to it there changes this line too.
    if (soonText)
        soonText->SetText(Global::GetLocalData(OpeningSoonPopup::soonKey));
}

void InviteFriendPanel::UpdateGemUI(const BigInt& amount)
{
    if (gemAmountText)
        gemAmountText->SetText(ToDecimalText(amount));
}

}  // namespace tov
