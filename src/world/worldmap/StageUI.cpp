/*
 * Drives one stage card of the world map. Set stores the stage's row and fills in its picture,
 * dishes, reward and texts; Complete, Open or Lock then chooses which parts are visible, and
 * SetGauge and SetExpand adjust the progress and the next button. Set comes before the state call,
 * because it resets the info line that Complete replaces. The row and the info line's key are
 * kept, so Localize can rewrite the texts without changing the state.
 */
#include "world/worldmap/StageUI.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/ItemType.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalFormat.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "service/cooking/CookingTableManager.h"
#include "services/analytics/FunnelLogger.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"
#include "world/worldmap/StageFoodUI.h"

namespace tov {
namespace {

constexpr const char* kCompleteKey = "area_map_3";
constexpr const char* kGoalKey = "area_map_4";
constexpr const char* kInfoKey = "area_map_6";
constexpr const char* kClearedKey = "area_map_7";
constexpr const char* kClosingKey = "area_map_8";
constexpr const char* kNextKey = "stage_clear_3";
// A stage ahead shows its picture in grey.
constexpr Color kIconWhite = Color::White();
// The colour is applied to the image over its sprite, so no separate grey picture is needed; 113 /
// 255 is about 0.44 per channel.
constexpr Color kIconGrey{113.f / 255, 113.f / 255, 113.f / 255, 1};
// Presses of the next button are logged only in this area.
constexpr int kFunnelArea = 1;

void Show(GameObject* o, bool on)
{
    if (o)
        o->SetActive(on);
}

void Show(Component* c, bool on)
{
    if (c)
        c->gameObject().SetActive(on);
}

void SetText(Text* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// The closing text writes its line breaks as the two characters "\n".
std::string WithLineBreaks(std::string text)
{
    // The search resumes just after the line break put in. In a\nb, written as four characters,
    // the match is at 1, two characters become one, and the search goes on from 2, at the b.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

void StageUI::Bind(const Layout& layout)
{
    stageIconImage = layout.Get<Image>("stageIconImage");
    stageNameText = layout.Get<Text>("stageNameText");
    infoText = layout.Get<Text>("infoText");
    lockObj = layout.Object("lockObj");
    nextButton = layout.Get<Button>("nextButton");
    nextLockObj = layout.Object("nextLockObj");
    nextText = layout.Get<Text>("nextText");
    rewardImage = layout.Get<Image>("rewardImage");
    rewardCountText = layout.Get<Text>("rewardCountText");
    lock_NextText = layout.Get<Text>("lock_NextText");
    lock_RewardImage = layout.Get<Image>("lock_RewardImage");
    lock_RewardCountText = layout.Get<Text>("lock_RewardCountText");
    gaugeObj = layout.Object("gaugeObj");
    gaugeImage = layout.Get<Image>("gaugeImage");
    maxGaugeImage = layout.Object("maxGaugeImage");
    goalLevelText = layout.Get<Text>("goalLevelText");
    completeObj = layout.Object("completeObj");
    completeText = layout.Get<Text>("completeText");
    updateText = layout.Get<Text>("updateText");
    // Emptied first so that binding again does not list the cells twice.
    stageFoodUIList.clear();
    layout.root().GetComponentsInChildren(stageFoodUIList, true);
    // One action for the card's life, however many stages it shows.
    if (nextButton)
        nextButton->onClick.AddListener([this] { OnNext(); });
}

void StageUI::Set(const StageData& row)
{
    stageData = row;
    // Until this is set, Localize and the closing part of SetExpand do nothing, as there is no
    // stage to speak of.
    hasRow = true;
    if (stageIconImage) {
        const std::string icon = row.GetStageIcon();
        stageIconImage->SetSprite(Resources::HasSprite(icon) ? &Resources::GetSprite(icon) : nullptr);
    }
    SetDishes();
    // Without a reward the next texts are shown, on the open and the locked side alike; with one,
    // SetReward shows the picture and count.
    const bool noReward = row.Complete_Reward_Num == 0;
    Show(lock_NextText, noReward);
    Show(nextText, noReward);
    SetReward();
    // Set before LocalizeTexts, which reads it; a card that showed a cleared stage would otherwise
    // keep the cleared line.
    infoFormat = kInfoKey;
    LocalizeTexts();
    // SetExpand may have shown the closing text for an earlier stage on this card.
    Show(updateText, false);
}

// Cell i shows the stage's dish of order i + 1; cells beyond the menu are hidden.
void StageUI::SetDishes()
{
    const std::vector<CraftingTableData> rows
        = CookingTableManager::Instance().GetCraftingData(stageData.Area, stageData.Stage);
    // With five cells and three dishes, cells 0 to 2 get pictures and 3 and 4 are hidden. Dishes
    // beyond the last cell are not shown.
    for (size_t i = 0; i < stageFoodUIList.size(); ++i) {
        StageFoodUI* cell = stageFoodUIList[i];
        const bool shown = i < rows.size();
        cell->gameObject().SetActive(shown);
        if (shown)
            cell->Set(CookingTableManager::GetFoodSprite(rows[i].Food));
    }
}

void StageUI::SetReward()
{
    // The open and the locked side each have a picture and a count, and the two pairs are kept
    // identical.
    const bool reward = stageData.Complete_Reward_Num > 0;
    Show(rewardImage, reward);
    Show(rewardCountText, reward);
    Show(lock_RewardImage, reward);
    Show(lock_RewardCountText, reward);
    if (!reward)
        return;
    const std::string count = RewardCountText(stageData);
    SetText(rewardCountText, count);
    SetText(lock_RewardCountText, count);
    const std::string icon
        = BMManager::Instance().GetItemImage({stageData.Complete_Reward, stageData.Complete_Reward_Num});
    const Sprite* sprite = Resources::HasSprite(icon) ? &Resources::GetSprite(icon) : nullptr;
    for (Image* image : {rewardImage, lock_RewardImage})
        if (image)
            image->SetSprite(sprite);
}

std::string StageUI::RewardCountText(const StageData& row)
{
    int32_t count = row.Complete_Reward_Num;
    // Only the kinds listed keep their stored number: 30 gems give "x30", while a costume gives
    // "x1" whatever number its row holds.
    switch (ItemType(row.Complete_Reward)) {
    case ItemType::Gem:
    case ItemType::Gold:
    case ItemType::BasicBox:
    case ItemType::SpecialBox:
    case ItemType::LuxuryBox:
    case ItemType::remove_ads:
    case ItemType::x2_all_revenue: break;
    // The costume's id stands where the amount would: the reward is that one costume.
    default: count = 1; break;
    }
    return LocalFormat("x{0}", count);
}

void StageUI::Complete()
{
    Show(completeObj, true);
    Show(lockObj, false);
    // The gauge is filled before it is hidden, so it holds a full value and not the last partial
    // one.
    SetGauge(1);
    Show(gaugeObj, false);
    Show(nextButton, false);
    Show(nextLockObj, false);
    // Goes through SetInfo so that the key is remembered and a language change keeps the cleared
    // line.
    SetInfo(kClearedKey);
    SetIconColor(false);
}

void StageUI::Open()
{
    Show(completeObj, false);
    Show(lockObj, false);
    // The gauge appears with whatever amount SetGauge last gave it, and the lock over the next
    // button is left to SetExpand.
    Show(gaugeObj, true);
    Show(nextButton, true);
    SetIconColor(false);
}

void StageUI::Lock()
{
    Show(completeObj, false);
    Show(lockObj, true);
    SetGauge(0);
    Show(gaugeObj, false);
    Show(nextLockObj, true);
    SetIconColor(true);
}

void StageUI::SetGauge(float amount)
{
    if (gaugeImage)
        gaugeImage->fillAmount = amount;
    // The comparison is exact: the full mark needs 1 itself, and 0.99 leaves it hidden.
    Show(maxGaugeImage, amount == 1.f);
}

void StageUI::SetExpand(bool on)
{
    Show(nextLockObj, !on);
    // The rest applies only to the last stage once the save says its reward was taken. There is
    // nothing to move on to, so the closing text replaces the gauge and the next button, whatever
    // the value of on.
    if (!hasRow || !DataManager::GetSaveData().gameSaveData.isGetReward)
        return;
    if (!StageManager::Instance().CheckLastStage(stageData.Area, stageData.Stage))
        return;
    Show(nextButton, false);
    Show(gaugeObj, false);
    Show(updateText, true);
}

void StageUI::Localize()
{
    if (hasRow)
        LocalizeTexts();
}

void StageUI::LocalizeTexts()
{
    SetText(stageNameText, Global::GetLocalData(stageData.Stage_Name));
    goalLevelForamt = Global::GetLocalData(kGoalKey);
    // A Max_FLevel of 50 puts 50 in place of {0} in the goal text.
    SetText(goalLevelText, LocalFormat(goalLevelForamt, stageData.Max_FLevel));
    SetText(completeText, Global::GetLocalData(kCompleteKey));
    SetText(lock_NextText, Global::GetLocalData(kNextKey));
    SetText(nextText, Global::GetLocalData(kNextKey));
    // infoFormat holds a key, looked up afresh here, so the line follows both the card's state and
    // the language.
    SetText(infoText, Global::GetLocalData(infoFormat));
    SetText(updateText, WithLineBreaks(Global::GetLocalData(kClosingKey)));
}

void StageUI::SetInfo(const char* key)
{
    infoFormat = key;
    SetText(infoText, Global::GetLocalData(key));
}

void StageUI::SetIconColor(bool grey)
{
    if (stageIconImage)
        stageIconImage->color = grey ? kIconGrey : kIconWhite;
}

// The card's next button leads back to the restaurant and its stage-clear overlay; the lock mark
// over it keeps it from being pressed before every dish is at its goal.
void StageUI::OnNext()
{
    StageManager& stages = StageManager::Instance();
    // The stage pointer is tested first because the conditions after it read through it; a funnel
    // number of 0 means nothing is logged.
    if (stages.currentStage && stages.currentStage->nextStageStartBtnFunnel > 0
        && stages.currentAreaCount == kFunnelArea)
        FunnelLogger::LogPlayerFunnel(stages.currentStage->nextStageStartBtnFunnel);
    // The restaurant panel is brought up before ClearStage is called on it, and the lookup below
    // covers the case where there is none.
    UIHandler::ShowPanel<InGamePanel>();
    if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
        panel->ClearStage();
}

}  // namespace tov
