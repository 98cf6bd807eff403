/*
 * Runs the popup that offers gems for a rewarded video on behalf of one gem bubble. Set takes the
 * bubble and opens the popup, Update copies the bubble's fill into the timer, and Hide lets go of
 * the bubble. Both buttons act through that same bubble reference, so they do nothing once it is
 * empty. Bind has to find the widgets before Init attaches listeners to them; a widget that was
 * not found is skipped.
 */
#include "service/cooking/NewMenuRewardPopup.h"
#include "commerce/ads/AdManager.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/ui/UIHandler.h"
#include "service/cooking/CookGemCanvas.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "table_open_gem_1";
constexpr const char* kDescKey = "table_open_gem_2";
constexpr const char* kGiveUpKey = "table_open_gem_3";
constexpr const char* kGetKey = "table_open_gem_4";
}  // namespace

void NewMenuRewardPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    amountText = layout.Get<Text>("amountText");
    descText = layout.Get<Text>("descText");
    giveupText = layout.Get<Text>("giveBtn/label");
    getText = layout.Get<Text>("getBtn/label");
    timerFill = layout.Get<Image>("timerFill");
    giveBtn = layout.Get<Button>("giveBtn");
    getBtn = layout.Get<Button>("getBtn");
}

void NewMenuRewardPopup::Init()
{
    UIPopup::Init();
    if (giveBtn) {
        // Old listeners go first, so that a repeated Init does not make one tap run the handler
        // twice.
        giveBtn->onClick.RemoveAllListeners();
        giveBtn->onClick.AddListener([this] {
            if (!cvs)
                return;
            // The bubble is used before the popup is hidden, because Hide empties cvs.
            cvs->Dismiss();
            UIHandler::HidePopup(this);
        });
    }
    if (getBtn) {
        getBtn->onClick.RemoveAllListeners();
        getBtn->onClick.AddListener([this] {
            if (cvs)
                AdManager::Instance().ShowReward(CookGemCanvas::kPlacement, cvs->RewardCallback(), true);
        });
    }
    TABLE_OPEN_GEM_NUM = Global::GetDefineIntValue("TABLE_OPEN_GEM_NUM");
    TABLE_OPEN_GEM_OPEN = Global::GetDefineIntValue("TABLE_OPEN_GEM_OPEN");
    if (amountText)
        amountText->SetText("+" + std::to_string(TABLE_OPEN_GEM_NUM));
}

void NewMenuRewardPopup::Set(CookGemCanvas& _cvs)
{
    cvs = &_cvs;
    // Records that a bubble was given, which lets Update tell a bubble that has vanished from a
    // popup that never had one.
    offered = true;
    if (timerFill)
        timerFill->fillAmount = _cvs.Fill();
    UIHandler::ShowPopup(this);
}

void NewMenuRewardPopup::Show()
{
    Localize();
    UIPopup::Show();
}

void NewMenuRewardPopup::Hide()
{
    // Both are cleared together; with offered left true, Update would ask to hide the popup again
    // on its next run.
    cvs = nullptr;
    offered = false;
    UIPopup::Hide();
}

void NewMenuRewardPopup::Update()
{
    if (cvs && timerFill)
        timerFill->fillAmount = cvs->Fill();
    // A bubble taken away with its stage leaves nothing to offer.
    if (offered && !cvs)
        UIHandler::HidePopup(this);
}

void NewMenuRewardPopup::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    if (descText)
        descText->SetText(Global::GetLocalData(kDescKey));
    if (giveupText)
        giveupText->SetText(Global::GetLocalData(kGiveUpKey));
    if (getText)
        getText->SetText(Global::GetLocalData(kGetKey));
}

}  // namespace tov
