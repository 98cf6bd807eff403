/*
 * Fills the world map page and passes stage progress on to its cards. Bind looks up the widgets
 * and hands each card its own layout, and Init wires the buttons. Set keeps the area, the stage
 * rows and the current stage number, then gives each card its row and look. Show glides the list
 * to that same stage number, so Set has to come before it for the scroll to land on the right
 * card. Gauge and button updates go to the current stage's card alone.
 */
#include "world/worldmap/WorldPanel.h"
#include <algorithm>
#include "commerce/pass/WorldBattlePassPopup.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalFormat.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "world/stage/StageManager.h"
#include "world/worldmap/StageUI.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "world_map_title";
// The list climbs one card of the seven per fifth of its scroll, from stage 2 on.
constexpr float kScrollPerStage = 0.2f;
constexpr float kScrollStart = 0.05f;
constexpr int kScrollFirstStage = 2;
constexpr float kScrollSeconds = 0.35f;
}  // namespace

void WorldPanel::Bind(const Layout& layout)
{
    exitButton = layout.Get<Button>("exitButton");
    titleText = layout.Get<Text>("ribbon/label");
    areaBackgroundImage = layout.Get<Image>("areaBackgroundImage");
    areaNameText = layout.Get<Text>("areaNameText");
    stageProgressText = layout.Get<Text>("stageProgressText");
    stageScroll = layout.Get<ScrollRect>("stageScroll");
    battlePassPopupOpenButton = layout.Get<Button>("battlePassPopupOpenButton");
    redDot = layout.Object("redDot");
    stageUIList.clear();
    // The order in which the cards are found is the stage order, because Set gives row i to card
    // i.
    layout.root().GetComponentsInChildren(stageUIList, true);
    for (StageUI* card : stageUIList)
        card->Bind(Layout(card->gameObject(), layout.file()));
}

void WorldPanel::Init()
{
    // A page's close button goes back to the restaurant, as the back key does.
    if (exitButton)
        exitButton->onClick.AddListener([] { UIHandler::ShowPanel<InGamePanel>(); });
    if (battlePassPopupOpenButton)
        battlePassPopupOpenButton->onClick.AddListener([] { UIHandler::ShowPopup<WorldBattlePassPopup>(); });
    UIPanel::Init();
}

void WorldPanel::Show()
{
    UIPanel::Show();
    // An earlier glide is stopped first, or two routines would pull the list to different places
    // in the same frames.
    StopRoutine(scrolling);
    scrolling = StartRoutine(ScrollCo(ScrollTarget(currentStageCount)));
    if (stageProgressText)
        stageProgressText->SetText(LocalFormat("{0}/7", StageManager::Instance().currentStageCount));
    if (redDot)
        redDot->SetActive(DataManager::GetSaveData().worldBattlePassSaveData.CanReceiveAnyGift());
}

float WorldPanel::ScrollTarget(int stageCount)
{
    // Stage 2 gives 0.05 and stage 5 gives 3 * 0.2 + 0.05 = 0.65. Stage 1 comes to -0.15 and stage
    // 7 to 1.05, so the clamp puts them at the two ends.
    return std::clamp(float(stageCount - kScrollFirstStage) * kScrollPerStage + kScrollStart, 0.f, 1.f);
}

// The list glides to its target over a fixed time, whatever it showed before, and rests on it.
Routine WorldPanel::ScrollCo(float target)
{
    if (stageScroll == nullptr)
        co_return;
    stageScroll->StopMovement();
    const float from = stageScroll->normalizedPosition().y;
    float elapsed = 0;
    while (elapsed < kScrollSeconds) {
        co_await NextFrame{};
        elapsed += Time::deltaTime();
        // The cap keeps a long last frame from overshooting. Going from 0 to 0.65, 0.07 seconds is
        // a step of 0.2 and a position of 0.13.
        const float step = std::min(elapsed / kScrollSeconds, 1.f);
        stageScroll->SetNormalizedPosition({0, from + step * (target - from)});
    }
}

void WorldPanel::Localize()
{
    if (titleText)
        titleText->SetText(Global::GetLocalData(kTitleKey));
    // Until the first Set there is no area name to look up and the cards have no rows.
    if (!hasArea)
        return;
    LocalizeArea();
    for (StageUI* card : stageUIList)
        card->Localize();
}

void WorldPanel::LocalizeArea()
{
    if (areaNameText)
        areaNameText->SetText(LocalFormat("{0}. {1}", areaData.Idx, Global::GetLocalData(areaData.Name)));
}

void WorldPanel::Set(
    const AreaGameData& _areaData, const std::vector<StageData>& _stageData, int _currentStageCount)
{
    // The page keeps copies, so Localize can write the area's name again later without the caller.
    areaData = _areaData;
    stageData = _stageData;
    currentStageCount = _currentStageCount;
    hasArea = true;
    if (areaBackgroundImage)
        areaBackgroundImage->SetSprite(
            Resources::HasSprite(areaData.Background) ? &Resources::GetSprite(areaData.Background) : nullptr);
    LocalizeArea();
    // Card i shows stage i + 1: behind the player, being played, or ahead.
    for (size_t i = 0; i < stageUIList.size(); ++i) {
        StageUI& card = *stageUIList[i];
        const bool hasStage = i < stageData.size();
        card.gameObject().SetActive(hasStage);
        // A card without a row is hidden and keeps its old contents; rows beyond the last card are
        // not shown.
        if (!hasStage)
            continue;
        card.Set(stageData[i]);
        const int n = int(i) + 1;
        if (n < currentStageCount)
            card.Complete();
        else if (n == currentStageCount)
            card.Open();
        else
            card.Lock();
    }
}

StageUI* WorldPanel::CurrentCard() const
{
    // Stage numbers start at 1. Before the first Set the count is 0, which gives -1 and no card,
    // so updates that come that early are dropped.
    const int at = currentStageCount - 1;
    return at >= 0 && at < int(stageUIList.size()) ? stageUIList[size_t(at)] : nullptr;
}

void WorldPanel::UpdateGaugeValue(float amount)
{
    if (StageUI* card = CurrentCard())
        card->SetGauge(amount);
}

void WorldPanel::UpdateExpandButton(bool on)
{
    if (StageUI* card = CurrentCard())
        card->SetExpand(on);
}

}  // namespace tov
