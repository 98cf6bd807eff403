/*
 * Drives StageManager through a stage's life: StageDataInit makes areas and stages from the table
 * rows, LevelSetting builds the stage at the saved position, LevelOver tears it down and NextLevel
 * moves on. The manager reports each step by name to stepObserver, and the tests compare the
 * recorded names with the expected order. The manager and the save data are shared between tests,
 * so the fixture resets the save and the tables, and a test writes its saved position before
 * start-up runs.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/save/DataManager.h"
#include "service/cat/CatManager.h"
#include "service/guest/GuestManager.h"
#include "service/order/OrderManager.h"
#include "support_game/TestTables.h"
#include "engine/core/Transform.h"
#include "world/map/StageJsonData.h"
#include "world/stage/Area.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

/// Two areas of two stages; the second area's second stage is a drive-through.
constexpr const char* kAreas = R"([
  {"Idx": 1, "Name": "area_name_1", "Icon": "area_1", "Background": "area_1"},
  {"Idx": 2, "Name": "area_name_2", "Icon": "area_2", "Background": "area_2"}])";
// Idx runs on through both areas while Stage starts again at 1 in each, so a lookup that mixes
// them up is noticed: area 2 stage 2 is Idx 4. Customer_Num, Alba_Num and Map_Type of that row are
// what the build test expects to find in the managers.
constexpr const char* kStages = R"([
  {"Idx":1, "Area":1, "Stage":1, "Map_Type":1, "Customer_Num":3, "Alba_Num":0, "User_Type":1, "Food_Num":2},
  {"Idx":2, "Area":1, "Stage":2, "Map_Type":2, "Customer_Num":4, "Alba_Num":1, "User_Type":2, "Food_Num":2},
  {"Idx":3, "Area":2, "Stage":1, "Map_Type":2, "Customer_Num":5, "Alba_Num":2, "User_Type":2, "Food_Num":3},
  {"Idx":4, "Area":2, "Stage":2, "Map_Type":3, "Customer_Num":6, "Alba_Num":3, "User_Type":2, "Food_Num":3}
])";

// Holds the shared state steady around each test: a default save, the two tables above and an
// empty, quiet Log. A test that needs other rows sets its table again before calling StartAt.
class StageManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetQuiet(true);
        Log::ClearErrors();
        // GetSaveData hands out a reference to the one shared save, so a position or play count
        // left by an earlier test would otherwise carry over. TearDown resets it again for
        // whatever runs next.
        DataManager::GetSaveData() = SaveData{};
        tables.Set("Area", kAreas);
        tables.Set("Stage", kStages);
    }
    void TearDown() override
    {
        Log::SetQuiet(false);
        Log::ClearErrors();
        DataManager::GetSaveData() = SaveData{};
    }
    StageManager& Stages() { return StageManager::Instance(); }
    /// Runs a routine of the manager to its end and returns the steps it took, in order.
    std::vector<std::string> Steps(Routine routine)
    {
        std::vector<std::string> seen;
        // The observer writes into the local list by reference, so it has to be removed before
        // this function returns; a later step would otherwise write to a list that no longer
        // exists.
        Stages().stepObserver = [&seen](const char* step) { seen.emplace_back(step); };
        // EXPECT rather than ASSERT, as gtest's ASSERT macros cannot be used in a function that
        // returns a value. The observer is thus also removed after a failed run.
        EXPECT_TRUE(tables.Run(std::move(routine), 200));
        Stages().stepObserver = nullptr;
        return seen;
    }
    // Writes the position first, because StageDataInit reads it to choose the current area and
    // stage. The steps of start-up are dropped here; tests that compare steps record the later
    // routine separately.
    void StartAt(int area, int stage)
    {
        DataManager::GetSaveData().gameSaveData.Area = area;
        DataManager::GetSaveData().gameSaveData.Stage = stage;
        Steps(Stages().StageDataInit());
    }
    // Looks for a part of a message in any logged error, so other errors may stand beside it and
    // their order does not matter.
    bool AnyError(const std::string& part) const
    {
        return std::ranges::any_of(
            Log::Errors(), [&](const std::string& e) { return e.find(part) != e.npos; });
    }

    TestTables tables;
};

TEST_F(StageManagerTest, StartUpMakesTheWorldFromTheRowsAndRunsEveryManagersStartInOrder)
{
    DataManager::GetSaveData().gameSaveData.Area = 2;
    const std::vector<std::string> steps = Steps(Stages().StageDataInit());
    EXPECT_EQ(steps,
        (std::vector<std::string>{"BackendManager.Init", "CostumeManager.Init", "BMManager.Init",
            "CookingTableManager.Init", "UpgradeManager.Init", "CatManager.Init", "HireSystem.Init",
            "CollectionSystem.Init", "AdvertisingSystem.Init", "EfficientSystem.Init", "VisitCatSystem.Init",
            "EventManager.Init"}));
    StageManager& stages = Stages();
    ASSERT_EQ(stages.areaList.size(), 2u);
    EXPECT_EQ(stages.totalAreaCount, 2);
    // Counts the stages of one area, not of the world: four rows in two areas give 2.
    EXPECT_EQ(stages.totalStageCount, 2);
    for (int a = 0; a < 2; ++a) {
        EXPECT_EQ(stages.areaList[a]->index, a + 1);
        ASSERT_EQ(stages.areaList[a]->stageList.size(), 2u);
        for (int s = 0; s < 2; ++s) {
            const Stage& stage = *stages.areaList[a]->stageList[s];
            EXPECT_EQ(stage.index, s + 1);
            EXPECT_EQ(stage.AreaIndex(), a + 1);
            EXPECT_FALSE(stage.gameObject().activeSelf()) << "no stage shows before it is built";
            EXPECT_TRUE(stage.WayRoot && stage.PropRoot && stage.cameraTrm);
        }
    }
    EXPECT_EQ(stages.currentAreaData.Idx, 2);
    ASSERT_EQ(stages.currentAreaStageDataList.size(), 2u);
    // The list holds the rows of the current area only, so its second entry is area 2 stage 2,
    // which is Idx 4.
    EXPECT_EQ(stages.currentAreaStageDataList[1].Idx, 4);
    EXPECT_FALSE(AnyError("content:"));
}

TEST_F(StageManagerTest, BuildingAStageRunsItsStepsInOrderWithItsOwnFigures)
{
    // The last row is used because its figures differ from the other rows' (six guests, three
    // floor cats, map type 3), so figures taken from a wrong row would show below.
    StartAt(2, 2);
    const std::vector<std::string> steps = Steps(Stages().LevelSetting());
    EXPECT_EQ(steps,
        (std::vector<std::string>{"CameraController.CameraSetting", "AStarManager.Setting",
            "GuestTableManager.Setting", "OrderManager.Setting", "CookingTableManager.Setting",
            "UpgradeManager.Setting", "CatManager.Setting", "GuestManager.Setting",
            "UpgradeManager.LoadSaveData", "CostumeManager.Setting", "EfficientPopup.PromotionUIInit",
            "CatManager.CallMasterCat", "GuestManager.CallGuest", "AdvertisingSystem.Setting",
            "EfficientSystem.Setting", "VisitCatSystem.Setting", "HireSystem.Setting", "LevelStart"}));
    StageManager& stages = Stages();
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.currentPlayCount, 1);
    ASSERT_TRUE(stages.currentStage);
    // Saved positions count from 1 and the lists from 0, so stage 2-2 is
    // areaList[1]->stageList[1].
    EXPECT_EQ(stages.currentStage.get(), stages.areaList[1]->stageList[1].get());
    EXPECT_TRUE(stages.currentStage->gameObject().activeInHierarchy());
    EXPECT_FALSE(stages.areaList[1]->stageList[0]->gameObject().activeSelf());
    EXPECT_EQ(stages.currentStage->stageData.Idx, 4);
    EXPECT_EQ(stages.currentStageData.Idx, 4);
    // The row's figures reach the managers: a drive-through of six guests, the master cat in the
    // kitchen with three floor cats.
    EXPECT_TRUE(GuestManager::Instance().driveThru);
    EXPECT_EQ(GuestManager::Instance().totalGuestCount, 6);
    EXPECT_EQ(CatManager::Instance().masterCatArea, StageAreaType::ChefArea);
    EXPECT_EQ(CatManager::Instance().partTimeCatCount, 3);
    EXPECT_TRUE(OrderManager::Instance().IsRunning());
}

TEST_F(StageManagerTest, TearingAStageDownClearsItsProgressAndEndsEveryManagerInOrder)
{
    // The last stage of area 1, so that the NextLevel call at the end has to cross into area 2 and
    // start again at stage 1.
    StartAt(1, 2);
    Steps(Stages().LevelSetting());
    GameSaveData& game = DataManager::GetSaveData().gameSaveData;
    // Progress put in by hand, so the checks after LevelOver see it cleared rather than never set.
    game.myCraftingLevelList = {5, 7};
    game.isGetReward = true;
    const std::vector<std::string> steps = Steps(Stages().LevelOver());
    // Guests, cats, cooking tables and orders are first halted by their Stop or Clear step, and
    // only then does any manager's Over step run.
    EXPECT_EQ(steps,
        (std::vector<std::string>{"GuestManager.Stop", "CatManager.Clear", "CookingTableManager.Stop",
            "OrderManager.Stop", "HireSystem.Over", "AdvertisingSystem.Over", "GuestManager.Over",
            "CatManager.Over", "CookingTableManager.Over", "OrderManager.Over", "GuestTableManager.Over",
            "AStarManager.Over", "EfficientSystem.Over", "VisitCatSystem.Over", "UpgradeManager.Over"}));
    EXPECT_TRUE(game.myCraftingLevelList.empty());
    EXPECT_FALSE(game.isGetReward);
    EXPECT_EQ(game.currentPlayCount, 0);
    // Tearing down clears progress but leaves the position alone; only NextLevel changes it.
    EXPECT_EQ(game.Area, 1);
    EXPECT_EQ(game.Stage, 2);
    EXPECT_FALSE(GuestManager::Instance().IsCalling());
    EXPECT_FALSE(OrderManager::Instance().IsRunning());
    // The stage stays on until the move to the next one hides it.
    EXPECT_TRUE(Stages().currentStage->gameObject().activeSelf());
    // Taken before NextLevel, so that the check is made on the stage being left, whatever
    // currentStage refers to afterwards.
    Stage* left = Stages().currentStage.get();
    ASSERT_TRUE(tables.Run(Stages().NextLevel()));
    EXPECT_FALSE(left->gameObject().activeSelf());
    EXPECT_EQ(game.Area, 2);
    EXPECT_EQ(game.Stage, 1);
}

// Builds twice with no LevelOver between, which would set the play count back to 0. The count goes
// to 1 with the first build and to 2 with the second.
TEST_F(StageManagerTest, ARebuiltStageCountsAsARetry)
{
    StartAt(1, 1);
    Steps(Stages().LevelSetting());
    Steps(Stages().LevelSetting());
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.currentPlayCount, 2);
}

// The reward is paid once a stage; the paying call refreshes the gauges, whose cards then know it.
TEST_F(StageManagerTest, TheStageRewardIsPaidOnceAndRefreshesTheGauges)
{
    StartAt(1, 1);
    Steps(Stages().LevelSetting());
    std::vector<std::string> seen;
    // GetStageReward is a plain call and not a routine, so Steps cannot run it. The observer is
    // set and removed by hand, again because it refers to a local list.
    Stages().stepObserver = [&seen](const char* step) { seen.emplace_back(step); };
    Stages().GetStageReward();
    Stages().GetStageReward();
    Stages().stepObserver = nullptr;
    EXPECT_TRUE(DataManager::GetSaveData().gameSaveData.isGetReward);
    EXPECT_EQ(seen, std::vector<std::string>{"CookingTableManager.UpdateGameGaugeValues"})
        << "the second call pays and refreshes nothing";
}

TEST_F(StageManagerTest, BrokenContentIsSaidClearlyAndNeverCrashesTheBuild)
{
    // A stage row missing from the second area: the world holds one stage fewer there.
    tables.Set("Stage", R"([
      {"Idx": 1, "Area": 1, "Stage": 1}, {"Idx": 2, "Area": 1, "Stage": 2},
      {"Idx": 3, "Area": 2, "Stage": 1}])");
    // The save asks for the very stage whose row was taken out. The position stays 2-2, as the
    // errors of the build below still name it.
    StartAt(2, 2);
    EXPECT_TRUE(AnyError("content: area 2 has 1 stages, the first area 2")) << Log::Errors().front();
    EXPECT_TRUE(AnyError("content: the \"Stage\" table has no row for area 2 stage 2"));
    // Separates the errors of start-up from those of the build, which has to report the missing
    // row and stage itself.
    Log::ClearErrors();
    const std::vector<std::string> steps = Steps(Stages().LevelSetting());
    EXPECT_TRUE(steps.empty()) << "nothing of a stage that is not there is built";
    EXPECT_TRUE(AnyError("no \"Stage\" row for area 2 stage 2"));
    EXPECT_TRUE(AnyError("the world has no stage 2-2"));
}

TEST_F(StageManagerTest, AStageWithoutItsFilesIsAContentErrorAndStillBuilds)
{
    // Neither file of any stage is packaged here.
    StartAt(1, 1);
    // Start-up reports stage 2-2 as well although the save is at 1-1, so stage files are not read
    // for the current stage alone.
    EXPECT_TRUE(AnyError("stage 1-1 has no stage file MapSaveData/stage_1_1.stage"));
    EXPECT_TRUE(AnyError("stage 2-2 has no stage file MapSaveData/stage_2_2.stage"));
    Log::ClearErrors();
    const std::vector<std::string> steps = Steps(Stages().LevelSetting());
    EXPECT_EQ(steps.back(), "LevelStart");
    EXPECT_TRUE(AnyError("stage_1_1")) << "the error names the missing file";
    // Without its file the stage still has a jsonData object, just one with no guest tables, and
    // the build runs through to LevelStart.
    EXPECT_TRUE(Stages().currentStage->jsonData->guestTableList.empty());
}

TEST_F(StageManagerTest, ASavedPositionOutsideTheWorldStartsTheNearestStage)
{
    // A saved position and the one expected after start-up. Each number is brought to the nearest
    // end of its range: area 5 becomes 2, stage 9 becomes 2, and 0-0 becomes 1-1.
    struct Case {
        int area, stage, wantArea, wantStage;
    };
    for (const Case c : {Case{5, 1, 2, 1}, Case{1, 9, 1, 2}, Case{0, 0, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.area << "-" << c.stage);
        // Needed in each round, since the error left by the previous case would satisfy the last
        // check of this one.
        Log::ClearErrors();
        StartAt(c.area, c.stage);
        EXPECT_EQ(Stages().currentAreaCount, c.wantArea);
        EXPECT_EQ(Stages().currentStageCount, c.wantStage);
        EXPECT_TRUE(AnyError("is not in the world"));
    }
}

// The position brought into the world is the saved one from then on, and the cooking tables' levels
// it carried are kept to that stage's last level.
TEST_F(StageManagerTest, APositionBroughtIntoTheWorldIsSavedWithLevelsItsRowAllows)
{
    // Every row has a different Max_FLevel, so the limit that was applied tells which row was
    // used: 25 belongs to stage 2-1.
    tables.Set("Stage", R"([
      {"Idx":1, "Area":1, "Stage":1, "Map_Type":1, "Customer_Num":3, "Food_Num":2, "Max_FLevel":10},
      {"Idx":2, "Area":1, "Stage":2, "Map_Type":2, "Customer_Num":4, "Food_Num":2, "Max_FLevel":20},
      {"Idx":3, "Area":2, "Stage":1, "Map_Type":2, "Customer_Num":5, "Food_Num":3, "Max_FLevel":25},
      {"Idx":4, "Area":2, "Stage":2, "Map_Type":3, "Customer_Num":6, "Food_Num":3, "Max_FLevel":30}])");
    GameSaveData& saved = DataManager::GetSaveData().gameSaveData;
    // One level below the range, one inside it and one above. Saved position 5-1 becomes 2-1,
    // whose limit is 25, so -3 is raised to 0, 7 is kept and 999 is cut to 25.
    saved.myCraftingLevelList = {-3, 7, 999};
    StartAt(5, 1);
    EXPECT_EQ(saved.Area, 2);
    EXPECT_EQ(saved.Stage, 1);
    EXPECT_EQ(saved.myCraftingLevelList, (std::vector<int32_t>{0, 7, 25}));
}

}  // namespace
}  // namespace tov
