/*
 * Announces a newer build and leaves the player two ways on: the store link or the end of the
 * game. ReserveShow starts a waiting routine when CDNManager has flagged a new version, and the
 * routine shows the notice once SomethingInTheWay turns false. Bind and Init prepare the buttons,
 * with Init replacing the usual close behaviour.
 */
#include "services/update/UpdateNoticePopup.h"
#include "commerce/offline/OfflinePopup.h"
#include "commerce/shop/PackagePanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/content/CDNManager.h"
#include "foundation/data/Global.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/ui/UIHandler.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/device/ShareSystem.h"

namespace tov {

void UpdateNoticePopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    title = layout.Get<Text>("ribbon/label");
    desc = layout.Get<Text>("descText");
    moveText = layout.Get<Text>("updateButton/label");
    updateButton = layout.Get<Button>("updateButton");
}

void UpdateNoticePopup::Init()
{
    UIPopup::Init();
    // The old version may no longer work with the content server: closing the notice ends the game.
    if (exitButton) {
        // Cleared after UIPopup::Init has run, so whatever handlers the close button carries by
        // then are gone and a press only quits.
        exitButton->onClick.RemoveAllListeners();
        exitButton->onClick.AddListener([] {
            if (IDevice* device = Platform::Get().device)
                device->Quit();
        });
    }
    // Keeps a tap beside the window from reaching the background button.
    if (backgroundButton)
        backgroundButton->SetInteractable(false);
    if (updateButton) {
        updateButton->onClick.RemoveAllListeners();
        updateButton->onClick.AddListener([this] { OpenUpdateLink(); });
    }
}

void UpdateNoticePopup::Localize()
{
    if (title)
        title->SetText(Global::GetLocalData("update_popup_1"));
    if (desc)
        desc->SetText(Global::GetLocalData("update_popup_2"));
    if (moveText)
        moveText->SetText(Global::GetLocalData("update_popup_3"));
}

void UpdateNoticePopup::OpenUpdateLink()
{
    // The game's own link, with no player after its "=": it leads to the store's newest version.
    const std::string link = ShareSystem::gameURL();
    IDevice* device = Platform::Get().device;
    // Either gap ends in a notice to the player, and the window stays open.
    if (link.empty() || device == nullptr) {
        GuideMessage::Show(ShareSystem::noticeHeight, Global::GetLocalData(linkMissingKey));
        return;
    }
    device->OpenUrl(link);
}

void UpdateNoticePopup::ReserveShow()
{
    // With no new version flagged, no routine is started.
    if (!CDNManager::ExistNewBuildVersion)
        return;
    // The notice itself is switched off until it shows, so the handler waits for it.
    UIHandler::Instance().StartRoutine(ShowWhenFreeCo());
}

bool UpdateNoticePopup::SomethingInTheWay()
{
    // A screen that does not exist counts as not shown, so it cannot hold the notice back.
    const auto shown = [](const UIBase* screen) { return screen && screen->gameObject().activeSelf(); };
    return shown(UIHandler::GetPanel<PackagePanel>()) || TutorialManager::Instance().OnTutorial() ||
           shown(UIHandler::GetPopup<OfflinePopup>());
}

Routine UpdateNoticePopup::ShowWhenFreeCo()
{
    // The three conditions are tested together, so a tutorial that starts just as a package offer
    // closes still delays the notice.
    co_await Until([] { return !SomethingInTheWay(); });
    UIHandler::ShowPopup<UpdateNoticePopup>();
}

}  // namespace tov
