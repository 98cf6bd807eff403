// The world map in the real game: its cards by the player's progress, the way from a full gauge
// through the card's next button and the clear card to the next stage, the reward and the funnel.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "support_game/GameRunTest.h"
#include "commerce/ads/AdManager.h"
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "world/stage/StageManager.h"
#include "world/worldmap/ExpandPopup.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageFoodUI.h"
#include "world/worldmap/StageStartUI.h"
#include "world/worldmap/StageUI.h"
#include "world/worldmap/WorldPanel.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

constexpr float kOpenSeconds = 1;
constexpr float kStageChangeSeconds = 4;
// Area 1 stage 3: three dishes with a goal of level 30, 30 gems for clearing it, and the funnel
// steps 32 (the map opened with a full gauge) and 33 (the card's next button).
constexpr const char* kStage3Full
    = R"({"gameSaveData": {"Area": 1, "Stage": 3, "myCraftingLevelList": [30, 30, 30]}})";
constexpr const char* kStage3Short
    = R"({"gameSaveData": {"Area": 1, "Stage": 3, "myCraftingLevelList": [30, 29, 30]}})";
constexpr int16_t kMapFunnel = 32, kNextFunnel = 33;
constexpr int kStage3Gems = 30;

class WorldMapTest : public GameRunTest {
protected:
    void StartWith(const std::string& save)
    {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir / "SaveData");
        std::ofstream(dataDir / "SaveData" / "NolvarGames_SaveData.json") << save;
        Start();
    }
    static WorldPanel& Map() { return *UIHandler::GetPanel<WorldPanel>(); }
    static InGamePanel& Main() { return *UIHandler::GetPanel<InGamePanel>(); }
    static StageUI& Card(int stage) { return *Map().stageUIList.at(size_t(stage - 1)); }
    static bool Shown(const GameObject* o) { return o && o->activeSelf(); }
    static bool Shown(const Component* c) { return c && c->gameObject().activeSelf(); }
    static const std::vector<int16_t>& Funnel()
    {
        return DataManager::GetSaveData().tutorialSaveData.loggedFunnelList;
    }
    static bool Logged(int16_t step) { return std::ranges::count(Funnel(), step) == 1; }

    /// A finger on the middle of a control, through the same hit test as the player's.
    void Tap(const Component& control)
    {
        const auto& rt = dynamic_cast<const RectTransform&>(control.transform());
        const glm::vec2 at = app->letterbox().CanvasToOutput(rt.WorldRect().center());
        app->Inject({InputEvent::Kind::PointerDown, at, 0, {}});
        Run(kFrame);
        app->Inject({InputEvent::Kind::PointerUp, at, 0, {}});
        Run(kFrame);
    }
    /// Whether a tap on the middle of the button would reach it and press it.
    static bool Reaches(const Button& control)
    {
        if (!control.IsInteractableInHierarchy())
            return false;
        const auto& rt = dynamic_cast<const RectTransform&>(control.transform());
        const Graphic* hit = EventSystem::Raycast(rt.WorldRect().center());
        for (const GameObject* g = hit ? &hit->gameObject() : nullptr; g; g = g->parent())
            if (g == &control.gameObject())
                return true;
        return false;
    }
    void OpenMap()
    {
        Tap(*Main().gameObject().FindDeep("expandButton")->GetComponent<Button>());
        Run(kOpenSeconds);
        ASSERT_TRUE(UIHandler::CheckPanel<WorldPanel>());
    }
};

enum class Look { Complete, Open, Locked };

// Each card shows its stage behind, at or ahead of the player, with exactly that look's parts.
TEST_F(WorldMapTest, EachCardTakesItsLookFromTheStageReached)
{
    for (const int current : {1, 4, 7}) {
        SCOPED_TRACE(current);
        StartWith(R"({"gameSaveData": {"Area": 1, "Stage": )" + std::to_string(current) + "}}");
        OpenMap();
        ASSERT_EQ(Map().stageUIList.size(), 7u);
        for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE(n);
            const StageUI& card = Card(n);
            const Look look = n < current ? Look::Complete : n == current ? Look::Open : Look::Locked;
            EXPECT_EQ(card.stageData.Stage, n);
            EXPECT_EQ(Shown(card.completeObj), look == Look::Complete);
            EXPECT_EQ(Shown(card.lockObj), look == Look::Locked);
            EXPECT_EQ(Shown(card.gaugeObj), look == Look::Open);
            EXPECT_EQ(Shown(card.nextButton), look != Look::Complete);
            EXPECT_EQ(Shown(card.nextLockObj), look != Look::Complete) << "no dish is at its goal yet";
            EXPECT_EQ(card.stageIconImage->color.r, look == Look::Locked ? 113.f / 255 : 1.f);
            EXPECT_EQ(card.infoText->text(),
                      Global::GetLocalData(look == Look::Complete ? "area_map_7" : "area_map_6"));
            EXPECT_EQ(card.goalLevelText->text(),
                      "Goal: every dish Lv " + std::to_string(card.stageData.Max_FLevel));
            // A dish cell for each dish of the stage's menu, the rest hidden.
            const auto shownCells = std::ranges::count_if(card.stageFoodUIList, [](StageFoodUI* cell) {
                return cell->gameObject().activeSelf() && cell->iconImage->sprite() != nullptr;
            });
            EXPECT_EQ(shownCells, card.stageData.Food_Num);
            // Stage 5 gives a costume, named by its id in place of an amount: one costume.
            const bool costume = card.stageData.Complete_Reward == 100;
            EXPECT_EQ(card.rewardCountText->text(),
                      "x" + std::to_string(costume ? 1 : card.stageData.Complete_Reward_Num));
        }
        EXPECT_EQ(Map().gameObject().FindDeep("stageProgressText")->GetComponent<Text>()->text(),
                  std::to_string(current) + "/7");
        EXPECT_EQ(Map().gameObject().FindDeep("areaNameText")->GetComponent<Text>()->text(),
                  "1. Harbour Lane");
        // The list has glided to the current card: stage 1 at the bottom, 7 at the top.
        EXPECT_NEAR(Map().stageScroll->normalizedPosition().y, WorldPanel::ScrollTarget(current), 1e-4);
        EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    }
}

TEST_F(WorldMapTest, TheScrollTargetIsHeldBetweenTheEnds)
{
    const std::pair<int, float> cases[] = {{1, 0.f}, {2, 0.05f}, {3, 0.25f}, {6, 0.85f}, {7, 1.f}};
    for (const auto& [stage, target] : cases)
        EXPECT_NEAR(WorldPanel::ScrollTarget(stage), target, 1e-6) << stage;
}

// A stage that gives nothing says "next" where the reward would be; only a gauge of exactly 1 shows the
// full mark. However many stages the map has shown, the card's next button keeps its one action.
TEST_F(WorldMapTest, ACardWithoutARewardSaysNextAndOnlyAFullGaugeShowsItsMark)
{
    StartWith(kStage3Short);
    StageUI& card = Card(3);
    StageData row = card.stageData;
    row.Complete_Reward_Num = 0;
    card.Set(row);
    for (const Text* next : {card.nextText, card.lock_NextText}) {
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Shown(next));
        EXPECT_EQ(next->text(), Global::GetLocalData("stage_clear_3"));
    }
    for (const Component* reward :
         std::initializer_list<const Component*>{card.rewardImage, card.rewardCountText, card.lock_RewardImage,
                                                 card.lock_RewardCountText})
        EXPECT_FALSE(Shown(reward));
    card.Set(Card(4).stageData);
    EXPECT_FALSE(Shown(card.nextText)) << "a stage with a reward shows the reward";
    EXPECT_TRUE(Shown(card.rewardCountText));

    for (const auto& [fill, mark] : {std::pair{0.999f, false}, std::pair{1.f, true}, std::pair{0.f, false}}) {
        card.SetGauge(fill);
        EXPECT_EQ(Shown(card.maxGaugeImage), mark) << fill;
        EXPECT_FLOAT_EQ(card.gaugeImage->fillAmount, fill);
    }

    for (int stage = 3; stage < 6; ++stage) {
        GameManager::GameEnd(true);
        Run(kStageChangeSeconds);
    }
    ASSERT_EQ(StageManager::Instance().currentStageCount, 6);
    for (const StageUI* each : Map().stageUIList)
        EXPECT_EQ(each->nextButton->onClick.Count(), 1u);
}

// Until every dish is at its goal, the lock mark takes the taps on the card's next button; with
// the gauge full a tap leads to the clear card, whose next button moves on and pays the reward.
TEST_F(WorldMapTest, AFullGaugeLeadsThroughTheCardAndTheClearCardToTheNextStage)
{
    StartWith(kStage3Short);
    OpenMap();
    StageUI& short3 = Card(3);
    EXPECT_TRUE(Shown(short3.nextLockObj));
    EXPECT_FALSE(Shown(short3.gameObject().FindDeep("maxGaugeImage")));
    EXPECT_FALSE(Reaches(*short3.nextButton));
    Tap(*short3.nextButton);
    Run(kOpenSeconds);
    EXPECT_TRUE(UIHandler::CheckPanel<WorldPanel>()) << "the tap was the lock mark's";
    EXPECT_FALSE(Main().clearUI->gameObject().activeSelf());

    StartWith(kStage3Full);
    const int gems = GameManager::GetGemAmount();
    OpenMap();
    StageUI& full3 = Card(3);
    EXPECT_FALSE(Shown(full3.nextLockObj));
    EXPECT_TRUE(Shown(full3.gameObject().FindDeep("maxGaugeImage")));
    ASSERT_TRUE(Reaches(*full3.nextButton));
    Tap(*full3.nextButton);
    Run(kOpenSeconds);
    ASSERT_TRUE(UIHandler::CheckPanel<InGamePanel>());
    StageClearUI& clear = *Main().clearUI;
    ASSERT_TRUE(clear.gameObject().activeInHierarchy());
    Tap(*clear.nextButton);
    Run(kStageChangeSeconds);
    EXPECT_EQ(StageManager::Instance().currentStageCount, 4);
    EXPECT_EQ(GameManager::GetGemAmount(), gems + kStage3Gems);
    // The map now shows stage 3 behind the player and stage 4 open.
    EXPECT_TRUE(Shown(Card(3).completeObj));
    EXPECT_TRUE(Shown(Card(4).gaugeObj));
    EXPECT_TRUE(Shown(Card(4).nextLockObj));
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// On the very last stage the clear card ends nothing: its buttons may be pressed again and again,
// and the reward is paid the first time only; the card then shows its closing text.
TEST_F(WorldMapTest, TheLastStagesRewardIsPaidOnceAndItsCardCloses)
{
    StartWith(R"({"gameSaveData": {"Area": 3, "Stage": 7, "myCraftingLevelList": [70, 70, 70, 70, 70]}})");
    const int gems = GameManager::GetGemAmount();
    const int reward = StageManager::Instance().currentStageData.Complete_Reward_Num;
    ASSERT_GT(reward, 0);
    StageUI& card = Card(7);
    EXPECT_FALSE(Shown(card.updateText));
    for (int press = 0; press < 3; ++press) {
        Main().ClearStage();
        StageClearUI& clear = *Main().clearUI;
        ASSERT_TRUE(clear.backButton->gameObject().activeSelf());
        (press % 2 ? clear.backButton : clear.nextButton)->onClick.Invoke();
        Run(kStageChangeSeconds);
        EXPECT_EQ(GameManager::GetGemAmount(), gems + reward) << press;
        EXPECT_EQ(StageManager::Instance().currentStageCount, 7);
    }
    EXPECT_TRUE(DataManager::GetSaveData().gameSaveData.isGetReward);
    EXPECT_TRUE(Shown(card.updateText));
    EXPECT_FALSE(Shown(card.nextButton));
    EXPECT_FALSE(Shown(card.gaugeObj));
    EXPECT_EQ(card.updateText->text().find("\\n"), std::string::npos) << "its line breaks are real";
}

// Moving into a new area without quitting turns the cards the player had behind into the new
// area's: the first open with its lock mark back over the next button, the rest locked.
TEST_F(WorldMapTest, AnAdvanceIntoANewAreaLocksTheCardsThatWereComplete)
{
    StartWith(R"({"gameSaveData": {"Area": 1, "Stage": 7, "myCraftingLevelList": [50, 50, 50, 50, 50]}})");
    ASSERT_TRUE(Shown(Card(6).completeObj));
    GameManager::GameEnd(true);
    Run(kStageChangeSeconds);
    ASSERT_EQ(StageManager::Instance().currentAreaCount, 2);
    // A new area opens with an ad card over the restaurant; the player closes it.
    for (int tries = 0; tries < 5 && AdManager::Instance().AdPlaying(); ++tries) {
        Back();
        Run(kOpenSeconds);
    }
    ASSERT_TRUE(Main().startUI->gameObject().activeInHierarchy());
    Tap(*Main().startUI->startButton);
    Run(kOpenSeconds);
    OpenMap();
    EXPECT_EQ(Map().gameObject().FindDeep("areaNameText")->GetComponent<Text>()->text(), "2. Seashell Shore");
    EXPECT_TRUE(Shown(Card(1).gaugeObj));
    EXPECT_FALSE(Shown(Card(1).completeObj));
    EXPECT_TRUE(Shown(Card(1).nextLockObj)) << "no dish of the new stage is at its goal";
    EXPECT_FALSE(Reaches(*Card(1).nextButton));
    for (int n = 2; n <= 7; ++n) {
        EXPECT_TRUE(Shown(Card(n).lockObj)) << n;
        EXPECT_FALSE(Shown(Card(n).completeObj)) << n;
        EXPECT_EQ(Card(n).stageIconImage->color.r, 113.f / 255) << n;
    }
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Once the area pass is open, its button on the map opens the pass, its dot saying whether a gift
// reached is waiting; a new area shows its own picture, name and first card open.
TEST_F(WorldMapTest, ANewAreasMapHasItsOwnPictureAndThePassButton)
{
    StartWith(R"({"gameSaveData": {"Area": 2, "Stage": 1}})");
    OpenMap();
    EXPECT_EQ(Map().gameObject().FindDeep("areaNameText")->GetComponent<Text>()->text(), "2. Seashell Shore");
    EXPECT_EQ(Map().gameObject().FindDeep("areaBackgroundImage")->GetComponent<Image>()->sprite(),
              &Resources::GetSprite("StageResources/AreaBackground/area_2"));
    EXPECT_TRUE(Shown(Card(1).gaugeObj));
    EXPECT_TRUE(Shown(Card(2).lockObj));
    Button& pass = *Map().battlePassPopupOpenButton;
    ASSERT_TRUE(pass.gameObject().activeInHierarchy());
    EXPECT_EQ(Shown(Map().redDot), DataManager::GetSaveData().worldBattlePassSaveData.CanReceiveAnyGift());
    Tap(pass);
    Run(kOpenSeconds);
    ASSERT_NE(UIHandler::GetCurrentPopup(), nullptr);
    EXPECT_EQ(UIHandler::GetCurrentPopup()->Key(), "WorldBattlePassPopup");
}

// A change of language rewrites the area's name and every card's texts, the goal with its level.
TEST_F(WorldMapTest, TheCardsFollowTheLanguage)
{
    StartWith(kStage3Short);
    GameManager::Instance().UpdateCountryCode(SystemLanguage::German);
    EXPECT_EQ(Map().gameObject().FindDeep("areaNameText")->GetComponent<Text>()->text(), "1. Hafengasse");
    const StageUI& done = Card(1);
    EXPECT_EQ(done.stageNameText->text(), Global::GetLocalData(done.stageData.Stage_Name));
    EXPECT_EQ(done.infoText->text(), Global::GetLocalData("area_map_7"))
        << "a complete card keeps its own line";
    EXPECT_EQ(done.completeText->text(), "Geschafft!");
    EXPECT_EQ(Card(3).goalLevelText->text(), "Ziel: jedes Gericht Stufe 30");
    EXPECT_EQ(Card(3).infoText->text(), Global::GetLocalData("area_map_6"));
}

// Nothing in the game opens the move-on window; filled and opened by hand, it does what it says.
TEST_F(WorldMapTest, TheMoveOnWindowShowsBothStagesAndMovesOnOnlyWhenAllowed)
{
    StartWith(kStage3Full);
    auto& popup = *UIHandler::GetPopup<ExpandPopup>();
    const auto& rows = StageManager::Instance().currentAreaStageDataList;
    popup.Set(rows[2], rows[3]);
    UIHandler::ShowPopup(&popup);
    Run(kOpenSeconds);
    EXPECT_EQ(popup.currentStageNameText->text(), Global::GetLocalData(rows[2].Stage_Name));
    EXPECT_EQ(popup.nextStageNameText->text(), Global::GetLocalData(rows[3].Stage_Name));
    EXPECT_EQ(popup.goalText->text(), "Goal: every dish Lv 30");
    EXPECT_EQ(popup.rewardCountText->text(), "x30");
    popup.UpdateExpandButton(false);
    EXPECT_FALSE(Reaches(*popup.expandButton));
    Tap(*popup.expandButton);
    Run(kStageChangeSeconds);
    EXPECT_EQ(StageManager::Instance().currentStageCount, 3);
    popup.UpdateExpandButton(true);
    ASSERT_TRUE(Reaches(*popup.expandButton));
    Tap(*popup.expandButton);
    Run(kStageChangeSeconds);
    EXPECT_EQ(StageManager::Instance().currentStageCount, 4);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    // Its other button opens the world map.
    UIHandler::ShowPopup(&popup);
    Run(kOpenSeconds);
    Tap(*popup.worldMapButton);
    Run(kOpenSeconds);
    EXPECT_TRUE(UIHandler::CheckPanel<WorldPanel>());
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Opening the map with a full gauge logs the stage's map step; the card's next button its own.
TEST_F(WorldMapTest, TheMapAndTheCardsNextButtonLogTheirFunnelSteps)
{
    StartWith(kStage3Short);
    OpenMap();
    EXPECT_FALSE(Logged(kMapFunnel)) << "the gauge is not full";

    StartWith(kStage3Full);
    OpenMap();
    EXPECT_TRUE(Logged(kMapFunnel));
    EXPECT_FALSE(Logged(kNextFunnel));
    // Opened again, nothing more: each step is logged once per player.
    UIHandler::ShowPanel<InGamePanel>();
    Run(kOpenSeconds);
    OpenMap();
    Card(3).nextButton->onClick.Invoke();
    EXPECT_TRUE(Logged(kMapFunnel));
    EXPECT_TRUE(Logged(kNextFunnel));
}

}  // namespace
}  // namespace tov
