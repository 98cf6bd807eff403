/*
 * Runs the relay chip on the main screen: a click opens the reward popup, and the red dot follows
 * what the caller passes in. Bind has to come first, since the other methods skip widgets that are
 * not set.
 */
#include "commerce/relay/RelayRewardInGameUI.h"
#include "commerce/event/EventManager.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void RelayRewardInGameUI::Bind(const Layout& layout, const std::string& prefix)
{
    openButton = layout.Get<Button>(prefix + "openButton");
    redDot = layout.Object(prefix + "redDot");
    freeText = layout.Get<Text>(prefix + "openButton/label");
}

void RelayRewardInGameUI::Init()
{
    if (openButton) {
        openButton->onClick.RemoveAllListeners();
        openButton->onClick.AddListener([] { UIHandler::ShowPopup("RelayAdRewardPopup"); });
    }
}

void RelayRewardInGameUI::Localize()
{
    if (freeText)
        freeText->SetText(Global::GetLocalData("common_2"));
}

void RelayRewardInGameUI::Setting()
{
    const RelayAdReward* relay = EventManager::relayAdReward.get();
    // A missing relay component hides the chip just as a closed relay does, so Setting may run
    // before EventManager::Init.
    gameObject().SetActive(relay && relay->IsOpenContents());
}

void RelayRewardInGameUI::UIUpdate(bool canReceive)
{
    if (redDot)
        redDot->SetActive(canReceive);
}

}  // namespace tov
