#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/event/EventManager.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "service/cooking/CookingTableManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/stage/StageManager.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {
namespace {

// Both overlays show up to this many dish cells, named "food1" to "food5" in their layouts.
constexpr int kFoodCells = 5;
constexpr int kChallengeArea = 1, kChallengeStage = 3;

}  // namespace

Layout StageCardUI::BindCard(const Layout& screen)
{
    // The card's parts are found by name within the card itself.
    Layout own(gameObject(), screen.file());
    titleText = own.Get<Text>("ribbon/label");
    stageIconImage = own.Get<Image>("stageIconImage");
    infoText = own.Get<Text>("infoText");
    foodUIList.clear();
    for (int i = 1; i <= kFoodCells; ++i)
        if (Image* cell = own.Get<Image>("food" + std::to_string(i)))
            foodUIList.push_back(cell);
    particle = own.Get<ParticleSystem>("particle");
    return own;
}

// The dish cells show the stage's dishes in menu order; cells beyond them are hidden, and the row with
// them when the stage has none, so that the card closes up around what is left.
bool StageCardUI::ShowCard()
{
    gameObject().SetActive(true);
    const StageData& stage = StageManager::Instance().currentStageData;
    if (stageIconImage) {
        const std::string icon = stage.GetStageIcon();
        stageIconImage->SetSprite(Resources::HasSprite(icon) ? &Resources::GetSprite(icon) : nullptr);
    }
    const std::vector<CraftingTableData> rows
        = CookingTableManager::Instance().GetCraftingData(stage.Area, stage.Stage);
    for (size_t i = 0; i < foodUIList.size(); ++i) {
        Image* cell = foodUIList[i];
        const bool shown = i < rows.size();
        cell->gameObject().SetActive(shown);
        if (shown)
            cell->SetSprite(CookingTableManager::GetFoodSprite(rows[i].Food));
    }
    const bool dishes = !rows.empty() && !foodUIList.empty();
    if (!foodUIList.empty())
        if (GameObject* row = foodUIList.front()->gameObject().parent())
            row->SetActive(dishes);
    if (particle)
        particle->Play(true);
    return dishes;
}

void StageCardUI::HideCard()
{
    if (particle)
        particle->Stop(true);
    gameObject().SetActive(false);
}

void StageCardUI::SetText(Text* label, std::string_view key)
{
    if (label)
        label->SetText(Global::GetLocalData(key));
}

void StageStartUI::Bind(const Layout& layout)
{
    const Layout own = BindCard(layout);
    title_Desc_Text = own.Get<Text>("title_Desc_Text");
    stageNameText = own.Get<Text>("stageNameText");
    startButton = own.Get<Button>("startButton");
    startText = own.Get<Text>("startButton/label");
}

void StageStartUI::Init()
{
    gameObject().SetActive(false);
    if (startButton == nullptr)
        return;
    startButton->onClick.RemoveAllListeners();
    startButton->onClick.AddListener([this] { OnStart(); });
}

void StageStartUI::Set()
{
    Localize();
    // The line that announces the new dishes goes with them.
    const bool dishes = ShowCard();
    if (infoText)
        infoText->gameObject().SetActive(dishes);
}

void StageStartUI::Localize()
{
    SetText(titleText, "stage_open_3");
    SetText(title_Desc_Text, "stage_open_1");
    SetText(infoText, "food_open_1");
    SetText(startText, "stage_open_2");
    const StageData& stage = StageManager::Instance().currentStageData;
    if (stageNameText && !stage.Stage_Name.empty())
        stageNameText->SetText(Global::GetLocalData(stage.Stage_Name));
}

void StageStartUI::OnStart()
{
    HideCard();
    StageManager& stages = StageManager::Instance();
    // The weekend challenge is introduced on the stage from which it can run.
    if (stages.CheckStage(kChallengeArea, kChallengeStage))
        if (ChallengeEvent* challenge = EventManager::challengeEvent.get())
            challenge->OpenSet();
    const bool firstArea = stages.currentAreaCount == 1;
    // The first of these that holds. The shop and the door-to-door seller are introduced by their
    // tutorials, which start from here once the tutorial's steps are in the game; until then those
    // stages open nothing more here.
    if (firstArea && stages.currentStageCount == Global::GetDefineIntValue("SHOP_OPEN"))
        return;
    if (stages.currentStageData.Idx == Global::GetDefineIntValue("DOOR_TO_DOOR_OPEN"))
        return;
    if (firstArea && stages.currentStageCount == Global::GetDefineIntValue("AREA_PASS_OPEN"))
        TutorialManager::Instance().OpenContentsBtn(ContentsIDGroup::WorldPass);
}

void StageClearUI::Bind(const Layout& layout)
{
    const Layout own = BindCard(layout);
    backButton = own.Get<Button>("backButton");
    nextButton = own.Get<Button>("nextButton");
    nextText = own.Get<Text>("nextButton/label");
    backText = own.Get<Text>("backButton/label");
}

void StageClearUI::Init()
{
    gameObject().SetActive(false);
    // The back button shares the next button's action: either ends the stage.
    for (Button* button : {nextButton, backButton}) {
        if (button == nullptr)
            continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            HideCard();
            GameManager::GameEnd();
        });
    }
}

void StageClearUI::Set()
{
    Log::Debug("파티클 플레이");
    ShowCard();
    Localize();
    if (backButton)
        backButton->gameObject().SetActive(StageManager::Instance().CheckLastStage());
}

void StageClearUI::Localize()
{
    SetText(titleText, "stage_clear_1");
    SetText(infoText, "area_map_7");
    SetText(backText, "stage_clear_back");
    LocalizeNextText();
}

void StageClearUI::LocalizeNextText()
{
    SetText(nextText, StageManager::Instance().CheckLastStage() ? "common_14" : "stage_clear_3");
}

}  // namespace tov
