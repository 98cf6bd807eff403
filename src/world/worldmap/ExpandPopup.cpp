/*
 * Fills the window that offers the move from the stage played to the next one. Set stores both
 * stage records and puts in their pictures and the reward, while the texts that depend on the
 * stages go through LocalizeStages, which Localize calls again on a language change. The expand
 * button ends the current game and closes the window; the world map button only opens the map
 * panel.
 */
#include "world/worldmap/ExpandPopup.h"
#include "commerce/shop/BMManager.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalFormat.h"
#include "foundation/game/GameManager.h"
#include "foundation/ui/UIHandler.h"
#include "world/worldmap/StageUI.h"
#include "world/worldmap/WorldPanel.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "stage_move_title";

void SetText(Text* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void SetKey(Text* label, const char* key) { SetText(label, Global::GetLocalData(key)); }

void SetPicture(Image* image, const std::string& name)
{
    // A name without a sprite clears the image, so a picture from an earlier stage does not stay
    // behind.
    if (image)
        image->SetSprite(Resources::HasSprite(name) ? &Resources::GetSprite(name) : nullptr);
}

void ShowPart(Component* c, bool on)
{
    if (c)
        c->gameObject().SetActive(on);
}
}  // namespace

void ExpandPopup::Bind(const Layout& layout)
{
    UIPopup::Bind(layout);
    titleText = layout.Get<Text>("ribbon/label");
    currentTitleText = layout.Get<Text>("currentTitleText");
    nextTitleText = layout.Get<Text>("nextTitleText");
    currentStageIconImage = layout.Get<Image>("currentStageIconImage");
    currentStageNameText = layout.Get<Text>("currentStageNameText");
    nextStageIconImage = layout.Get<Image>("nextStageIconImage");
    nextStageNameText = layout.Get<Text>("nextStageNameText");
    goalText = layout.Get<Text>("goalText");
    questionText = layout.Get<Text>("questionText");
    noticeText = layout.Get<Text>("noticeText");
    rewardTitleText = layout.Get<Text>("rewardTitleText");
    rewardImage = layout.Get<Image>("rewardImage");
    rewardCountText = layout.Get<Text>("rewardCountText");
    worldMapButton = layout.Get<Button>("worldMapButton");
    expandButton = layout.Get<Button>("expandButton");
    expandText = layout.Get<Text>("expandButton/label");
}

void ExpandPopup::Init()
{
    // Listeners are added without clearing earlier ones, so Init is to run once per window; a
    // second run would make one tap act twice.
    if (worldMapButton)
        worldMapButton->onClick.AddListener([] { UIHandler::ShowPanel<WorldPanel>(); });
    if (expandButton)
        expandButton->onClick.AddListener([this] {
            GameManager::GameEnd();
            UIHandler::HidePopup(this);
        });
    UIPopup::Init();
}

void ExpandPopup::Localize()
{
    SetKey(titleText, kTitleKey);
    SetKey(currentTitleText, "stage_move_1");
    SetKey(nextTitleText, "stage_move_2");
    SetKey(questionText, "stage_move_3");
    SetKey(noticeText, "stage_move_4");
    SetKey(rewardTitleText, "common_15");
    SetKey(expandText, "stage_move_6");
    // Before the first Set the stage records are still default ones, with no names to look up, so
    // only the fixed texts are written.
    if (filled)
        LocalizeStages();
}

void ExpandPopup::Set(const StageData& current, const StageData& next)
{
    // Copies are kept because LocalizeStages needs the names and the goal again long after the
    // caller's rows may be gone.
    currentStage = current;
    nextStage = next;
    filled = true;
    SetPicture(currentStageIconImage, current.GetStageIcon());
    SetPicture(nextStageIconImage, next.GetStageIcon());
    // A count of 0 hides both the picture and the number, and their old contents are left alone
    // since nobody sees them.
    const bool reward = current.Complete_Reward_Num > 0;
    ShowPart(rewardImage, reward);
    ShowPart(rewardCountText, reward);
    if (reward) {
        // The world map card's own function writes the count, so both places show the same reward
        // alike.
        SetText(rewardCountText, StageUI::RewardCountText(current));
        const PackageData::PackageItem item{current.Complete_Reward, current.Complete_Reward_Num};
        SetPicture(rewardImage, BMManager::Instance().GetItemImage(item));
    }
    LocalizeStages();
}

void ExpandPopup::LocalizeStages()
{
    // Stage_Name is a localization key, not the text to show.
    SetKey(currentStageNameText, currentStage.Stage_Name.c_str());
    SetKey(nextStageNameText, nextStage.Stage_Name.c_str());
    // The goal is the stage's Max_FLevel put into the format: with 50, {0} becomes 50.
    SetText(goalText, LocalFormat(Global::GetLocalData("stage_move_7"), currentStage.Max_FLevel));
}

void ExpandPopup::UpdateExpandButton(bool on)
{
    // Only taps are switched here; the button stays visible.
    if (expandButton)
        expandButton->SetInteractable(on);
}

}  // namespace tov
