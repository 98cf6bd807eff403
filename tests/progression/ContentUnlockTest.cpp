/*
 * Checks which contents of the main screen are opened at which stage, and that the opened ids in
 * the save and the visible elements follow the rules for each. The fixture builds one hidden
 * element per content and starts the tutorial system. Tests then set the stage with At, call
 * AfterStageLoad or an opening method, and compare the saved id list and the elements' active
 * state. The two can differ on purpose: some contents are recorded as open while something else
 * decides when they show.
 */
#include <vector>
#include <gtest/gtest.h>
#include "world/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "foundation/save/DataManager.h"
#include "progression/tutorial/ContentsButton.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

using Ids = std::vector<int16_t>;

// Every content of the main screen as a hidden element; the gauge manages itself.
class ContentUnlockTest : public testing::Test {
protected:
    // The elements are created and given their ids before the tutorial system's Init runs.
    void SetUp() override
    {
        for (int16_t id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 20, 25, 30, 40, 41, 42}) {
            GameObject& object = tables.scene.Create("content");
            auto& button = object.AddComponent<ContentsButton>();
            button.id = id;
            button.isIndependentIcon = id == ContentsIDGroup::StageGaugeUI;
            object.SetActive(false);
            elements[id] = &object;
        }
        tables.Set("Tutorial", R"([{"Idx": 4, "Desc": "tutorial_desc_4", "Next": 5, "Touch_Type": 1}])");
        ASSERT_TRUE(tables.Run(tutorial.Init()));
    }
    // Sets the stage in the save and in StageManager alike, so that the two agree whichever one
    // the code under test reads. Call it before AfterStageLoad.
    void At(int area, int stage)
    {
        DataManager::GetSaveData().gameSaveData.Area = area;
        DataManager::GetSaveData().gameSaveData.Stage = stage;
        StageManager::Instance().currentAreaCount = area;
        StageManager::Instance().currentStageCount = stage;
    }
    Ids& opened() { return DataManager::GetSaveData().tutorialSaveData.contentsIdList; }
    // Works for ids created in SetUp; for another id, such as 99, at() throws.
    bool Shown(int16_t id) { return elements.at(id)->activeSelf(); }

    TestTables tables;
    TutorialManager& tutorial = TutorialManager::Instance();
    // Plain pointers to objects made in the scene of `tables`, which this fixture does not delete.
    std::map<int16_t, GameObject*> elements;
};

TEST_F(ContentUnlockTest, OpeningShowsTheElementAndRecordsItOnce)
{
    // The second call must change nothing: the list below holds the id once.
    tutorial.OpenContentsBtn(ContentsIDGroup::ShopBtn);
    tutorial.OpenContentsBtn(ContentsIDGroup::ShopBtn);
    EXPECT_TRUE(Shown(ContentsIDGroup::ShopBtn));
    EXPECT_EQ(opened(), Ids{ContentsIDGroup::ShopBtn});
    EXPECT_TRUE(tutorial.IsOpenContents(ContentsIDGroup::ShopBtn));
    EXPECT_FALSE(tutorial.IsOpenContents(ContentsIDGroup::Collection));

    tutorial.OpenContentsBtn(99);  // no element carries it
    EXPECT_EQ(opened(), Ids{ContentsIDGroup::ShopBtn});
    opened().push_back(99);  // a saved id without an element still counts as open
    EXPECT_TRUE(tutorial.IsOpenContents(99));
}

TEST_F(ContentUnlockTest, TheRestoreShowsExactlyTheOpenedElementsAndLeavesIndependentOnesAlone)
{
    opened() = {ContentsIDGroup::Collection, ContentsIDGroup::LobbyAdUI, ContentsIDGroup::StageGaugeUI};
    // Shown without having been opened, so the restore has to hide it and not merely show the
    // opened ones.
    elements.at(ContentsIDGroup::ShopBtn)->SetActive(true);
    elements.at(ContentsIDGroup::Attendance)->SetActive(false);
    ASSERT_TRUE(tables.Run(tutorial.Load()));
    EXPECT_TRUE(Shown(ContentsIDGroup::Collection));
    EXPECT_FALSE(Shown(ContentsIDGroup::ShopBtn));
    EXPECT_FALSE(Shown(ContentsIDGroup::LobbyAdUI));  // the offer shows it by its own timer
    EXPECT_FALSE(Shown(ContentsIDGroup::StageGaugeUI));  // its own system decides
    // Restoring reads the list and leaves it as it was, including the ids whose elements stay
    // hidden.
    EXPECT_EQ(opened().size(), 3u);
}

TEST_F(ContentUnlockTest, TheFirstStageOpensTheBottomBarUpgradeGaugeAndExpandAtOnce)
{
    At(1, 1);
    tutorial.AfterStageLoad();
    // The lists are compared in order, so the order of opening matters too. The extra parentheses
    // keep the macro from splitting the braces at their commas.
    EXPECT_EQ(opened(), (Ids{15, 1, 16, 2}));
    for (int16_t id : {15, 1, 16, 2})
        EXPECT_TRUE(Shown(id)) << id;
    EXPECT_FALSE(Shown(ContentsIDGroup::Collection));
}

// A stage and the exact ids, in order, that loading it opens from an empty list.
struct Build {
    int area, stage;
    Ids opened;
};

TEST_F(ContentUnlockTest, EachStageOpensWhatIsDueThere)
{
    // Ids such as 41 (from 1-4), 42 (from 1-7) and 25 (from 2-6) are also opened at the later
    // stages listed, so a save that lacks them catches up. Others belong to one stage here: 4, 3
    // and 5 come at 1-3 but not at 1-4, and 7, 6, 20 and 9 come at 1-5 but not at 1-6.
    const Build cases[] = {
        {1, 2, {15, 1, 16, 2}},
        {1, 3, {15, 1, 16, 2, 4, 3, 5}},
        {1, 4, {15, 1, 16, 2, 41, 40}},
        {1, 5, {15, 1, 16, 2, 41, 7, 6, 20, 9, 40}},
        {1, 6, {15, 1, 16, 2, 41, 40}},
        {1, 7, {15, 1, 16, 2, 41, 42, 40}},
        {2, 6, {15, 1, 16, 2, 41, 42, 40, 25}},
        {3, 1, {15, 1, 16, 2, 41, 42, 40, 25, 30}},
    };
    GameObject& panel = tables.scene.Create("tutoPanel");
    tutorial.tutoPanel = &panel;
    for (const Build& b : cases) {
        SCOPED_TRACE(testing::Message() << "area " << b.area << " stage " << b.stage);
        // Without this the ids of the previous case would still be recorded. The elements are not
        // hidden again, which is why this test compares the list and not what is shown.
        opened().clear();
        At(b.area, b.stage);
        panel.SetActive(true);  // a step was showing
        tutorial.AfterStageLoad();
        EXPECT_EQ(opened(), b.opened);
        EXPECT_FALSE(panel.activeSelf());  // the step's overlay is hidden first
    }
}

TEST_F(ContentUnlockTest, TheLobbyOfferOpensHiddenAndOnlyOnce)
{
    At(1, 3);
    tutorial.AfterStageLoad();
    EXPECT_TRUE(tutorial.IsOpenContents(ContentsIDGroup::LobbyAdUI));
    EXPECT_FALSE(Shown(ContentsIDGroup::LobbyAdUI));
    elements.at(ContentsIDGroup::LobbyAdUI)->SetActive(true);  // the offer showed its chip
    // Opening it a second time must not hide the chip again.
    tutorial.OpenLobbyAdReward();
    EXPECT_TRUE(Shown(ContentsIDGroup::LobbyAdUI));
}

TEST_F(ContentUnlockTest, PastTheThirdStageTheAttendanceBoardCountsTheDayUntilItsStepIsPlayed)
{
    // A moment of the first day of the calendar: long before today.
    const std::string longAgo = std::to_string(int64_t{1} << 62);
    struct Case {
        bool stepDone;
        bool boardOver;
        bool opens;
        int32_t daysCounted;
    };
    // While the step is not done, the board opens and counts one day, whether it is over or not.
    // Once the step is done, no day is counted here, and the board opens only if it is not over.
    const Case cases[] = {
        {false, false, true, 1}, {false, true, true, 1}, {true, false, true, 0}, {true, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step done " << c.stepDone << ", board over " << c.boardOver);
        SaveData& save = DataManager::GetSaveData();
        // A fresh record for each case, so a day counted by the case before does not show up in
        // this one's count.
        save.attendanceSaveData = AttendanceSaveData{};
        save.attendanceSaveData.wholeGiftReceiveCompletedDay = c.boardOver ? longAgo : "";
        // 46 is the step whose completion the board looks for.
        save.tutorialSaveData.completedTutorialList = c.stepDone ? Ids{46} : Ids{};
        opened().clear();
        elements.at(ContentsIDGroup::Attendance)->SetActive(false);
        At(1, 4);
        tutorial.AfterStageLoad();
        EXPECT_EQ(Shown(ContentsIDGroup::Attendance), c.opens);
        EXPECT_EQ(save.attendanceSaveData.attendanceCheckedCount, c.daysCounted);
    }
}

TEST_F(ContentUnlockTest, StepsAreReadFromTheTableAndCompletedOnce)
{
    ASSERT_NE(tutorial.GetTutorialData(4), nullptr);
    EXPECT_EQ(tutorial.GetTutorialData(4)->Next, 5);
    // Row 4 names 5 as its next step, but the table has no row 5, so the lookup gives null.
    EXPECT_EQ(tutorial.GetTutorialData(5), nullptr);
    // The repeated 46 is dropped even within one call, and the first occurrences keep their order.
    tutorial.SucceedTutorial({46, 4, 46});
    EXPECT_EQ(DataManager::GetSaveData().tutorialSaveData.completedTutorialList, (Ids{46, 4}));
    EXPECT_TRUE(tutorial.CheckSucceedTutorial(4));
    EXPECT_FALSE(tutorial.CheckSucceedTutorial(5));
}

}  // namespace
}  // namespace tov
