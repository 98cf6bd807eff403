/*
 * Runs the window that confirms leaving the game. Bind finds the labels and buttons, Init ties the
 * buttons to quitting or hiding, and Localize fills the labels. Init relies on Bind having run,
 * because a button not yet found gets no handler.
 */
#include "services/settings/GameQuitPopup.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {

void GameQuitPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    quitText = layout.Get<Text>("quitText");
    reassureText = layout.Get<Text>("reassureText");
    confirmText = layout.Get<Text>("quitButton/label");
    cancelText = layout.Get<Text>("cancelButton/label");
    quitButton = layout.Get<Button>("quitButton");
    cancelButton = layout.Get<Button>("cancelButton");
}

void GameQuitPopup::Init()
{
    UIPopup::Init();
    if (quitButton) {
        // Replacing the handlers instead of adding to them keeps a second Init from making one
        // press act twice.
        quitButton->onClick.RemoveAllListeners();
        quitButton->onClick.AddListener([this] { QuitGame(); });
    }
    if (cancelButton) {
        cancelButton->onClick.RemoveAllListeners();
        // The same as the window's own close button: nothing while the window is still moving.
        cancelButton->onClick.AddListener([this] {
            if (!isAnimPlaying())
                UIHandler::HidePopup(this);
        });
    }
}

void GameQuitPopup::Localize()
{
    // Each label is checked by itself, so one missing from the layout does not stop the others
    // from getting their text.
    if (titleText)
        titleText->SetText(Global::GetLocalData("exit_popup_title"));
    if (quitText)
        quitText->SetText(Global::GetLocalData("exit_popup_description"));
    if (reassureText)
        reassureText->SetText(Global::GetLocalData("exit_popup_reassure"));
    if (confirmText)
        confirmText->SetText(Global::GetLocalData("common_14"));
    if (cancelText)
        cancelText->SetText(Global::GetLocalData("option_18"));
}

void GameQuitPopup::QuitGame()
{
    // Without a device interface the press does nothing and the window stays open.
    if (IDevice* device = Platform::Get().device)
        device->Quit();
}

}  // namespace tov
