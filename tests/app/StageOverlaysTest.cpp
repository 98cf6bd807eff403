// The main screen's new-stage and stage-clear cards in the real game.
#include <gtest/gtest.h>
#include "commerce/challenge/ChallengeStartPanel.h"
#include "support_game/GameRunTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/stage/StageManager.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {
namespace {
constexpr float kStageChangeSeconds = 3;

class StageOverlaysTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        Start();
    }
    static InGamePanel& Panel() { return *UIHandler::GetPanel<InGamePanel>(); }
};

TEST_F(StageOverlaysTest, ANewStageIsAnnouncedWithItsNameAndTheStartButtonPutsTheCardAway)
{
    StageStartUI& card = *Panel().startUI;
    EXPECT_FALSE(card.gameObject().activeSelf());
    ASSERT_TRUE(Panel().stageCaption);
    EXPECT_EQ(Panel().stageCaption->text(), "Stage 1-1");
    GameManager::GameEnd(true);
    Run(kStageChangeSeconds);
    ASSERT_EQ(StageManager::Instance().currentStageCount, 2);
    EXPECT_EQ(Panel().stageCaption->text(), "Stage 1-2");
    ASSERT_TRUE(card.gameObject().activeInHierarchy());
    EXPECT_EQ(card.stageNameText->text(), Global::GetLocalData("stage_name_1_2"));
    EXPECT_EQ(card.titleText->text(), Global::GetLocalData("stage_open_3"));
    EXPECT_EQ(card.startText->text(), Global::GetLocalData("stage_open_2"));
    EXPECT_TRUE(card.particle->IsPlaying());
    card.startButton->onClick.Invoke();
    EXPECT_FALSE(card.gameObject().activeSelf());
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// The start button opens what the new stage brings: the weekend challenge on stage 3 (on a weekend),
// the area pass on its stage; the shop's and the seller's stages open nothing more here.
TEST_F(StageOverlaysTest, TheStartButtonOpensWhatTheNewStageBrings)
{
    constexpr double kSaturday = kTuesday + 4 * 86400.0;
    struct Case {
        int stage;
        bool challenge;
        bool pass;
    };
    for (const Case c : {Case{2, false, false}, Case{3, true, false}, Case{5, false, false},
                         Case{6, false, false}, Case{7, false, true}}) {
        SCOPED_TRACE(c.stage);
        SaveData& save = DataManager::GetSaveData();
        save.gameSaveData.Area = 1;
        save.gameSaveData.Stage = c.stage;
        save.gameSaveData.myCraftingLevelList.clear();
        save.gameSaveData.myPantrelCompleteList.clear();
        DataManager::Instance().SaveNow();
        Start(kSaturday);
        ASSERT_EQ(StageManager::Instance().currentStageCount, c.stage);
        // The stages reached open their features at start-up; the pass's is taken back, so that the
        // press is what opens it.
        std::erase(DataManager::GetSaveData().tutorialSaveData.contentsIdList, ContentsIDGroup::WorldPass);
        ASSERT_FALSE(TutorialManager::Instance().IsOpenContents(ContentsIDGroup::WorldPass));
        // On a weekend the challenge's page may greet the player at start-up: back to the restaurant.
        UIHandler::ShowPanel<InGamePanel>();
        Run(1);
        ASSERT_FALSE(UIHandler::CheckPanel<ChallengeStartPanel>());
        StageStartUI& card = *Panel().startUI;
        card.Set();
        ASSERT_TRUE(card.gameObject().activeInHierarchy());
        card.startButton->onClick.Invoke();
        Run(1);
        EXPECT_FALSE(card.gameObject().activeSelf());
        EXPECT_EQ(UIHandler::CheckPanel<ChallengeStartPanel>(), c.challenge);
        EXPECT_EQ(TutorialManager::Instance().IsOpenContents(ContentsIDGroup::WorldPass), c.pass);
        EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    }
}

TEST_F(StageOverlaysTest, TheClearCardOffersBackAndQuitOnlyOnTheVeryLastStage)
{
    StageClearUI& card = *Panel().clearUI;
    StageManager& stages = StageManager::Instance();
    struct Case {
        int area;
        int stage;
        bool last;
    };
    const int lastStage = int(stages.currentAreaStageDataList.size());
    const int lastArea = stages.totalAreaCount;
    // The last stage of an earlier area is not the end of the game.
    const Case cases[] = {{1, 1, false}, {1, lastStage, lastArea == 1}, {lastArea, lastStage, true}};
    for (const Case c : cases) {
        stages.currentAreaCount = c.area;
        stages.currentStageCount = c.stage;
        Panel().ClearStage();
        ASSERT_TRUE(card.gameObject().activeInHierarchy());
        EXPECT_EQ(card.backButton->gameObject().activeSelf(), c.last) << c.stage;
        EXPECT_EQ(card.nextText->text(), Global::GetLocalData(c.last ? "common_14" : "stage_clear_3")) << c.stage;
        // A language change keeps the next button's text by the same rule.
        card.Localize();
        EXPECT_EQ(card.nextText->text(), Global::GetLocalData(c.last ? "common_14" : "stage_clear_3")) << c.stage;
    }
}

TEST_F(StageOverlaysTest, TheClearCardsNextButtonEndsOnlyAClearedStage)
{
    StageClearUI& card = *Panel().clearUI;
    auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    const StageData& stage = StageManager::Instance().currentStageData;
    // Not every dish at its goal: the card goes, the stage stays.
    levels.assign(stage.Food_Num, stage.Max_FLevel - 1);
    Panel().ClearStage();
    card.nextButton->onClick.Invoke();
    EXPECT_FALSE(card.gameObject().activeSelf());
    Run(kStageChangeSeconds);
    EXPECT_EQ(StageManager::Instance().currentStageCount, 1);
    levels.assign(stage.Food_Num, stage.Max_FLevel);
    Panel().ClearStage();
    card.nextButton->onClick.Invoke();
    Run(kStageChangeSeconds);
    EXPECT_EQ(StageManager::Instance().currentStageCount, 2);
}

}  // namespace
}  // namespace tov
