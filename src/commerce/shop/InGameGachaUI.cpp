/*
 * Drives a chip that leads to the shop. Bind collects the parts, Init wires the button and writes
 * the label, and Setting redraws the chip from the two values handed in. Neither value is kept, so
 * a change shows once Setting is called again.
 */
#include "commerce/shop/InGameGachaUI.h"
#include <fmt/format.h>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"

namespace tov {

void InGameGachaUI::Bind(const Layout& layout, const std::string& prefix)
{
    button = layout.Get<Button>(prefix + "button");
    rewardGroup = layout.Object(prefix + "rewardGroup");
    rewardText = layout.Get<Text>(prefix + "rewardGroup/rewardText");
    rewardMarker = layout.Object(prefix + "rewardMarker");
    holdMarker = layout.Object(prefix + "holdMarker");
    holdCountText = layout.Get<Text>(prefix + "holdMarker/holdCountText");
}

void InGameGachaUI::Init()
{
    if (button) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([] { UIHandler::ShowPanel("ShopPanel"); });
    }
    Localize();
}

void InGameGachaUI::Localize()
{
    if (rewardText)
        rewardText->SetText(Global::GetLocalData("shop_item_1"));
}

void InGameGachaUI::Setting(bool view, int holdCount)
{
    // Held boxes outrank the free one: with `view` true and 2 held, the reward parts hide and the
    // marker shows 2.
    const bool offer = view && holdCount == 0;
    if (rewardGroup)
        rewardGroup->SetActive(offer);
    if (rewardMarker)
        rewardMarker->SetActive(offer);
    if (holdMarker)
        holdMarker->SetActive(holdCount > 0);
    if (holdCountText)
        holdCountText->SetText(fmt::format("{}", holdCount));
    const bool open = TutorialManager::Instance().IsOpenContents(ContentsIDGroup::ShopBtn);
    // With 0 held and `view` false the chip hides; a closed shop hides it even with 3 held.
    gameObject().SetActive((holdCount > 0 || view) && open);
}

}  // namespace tov
