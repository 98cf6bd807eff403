/*
 * Checks how a served dish leaves a tip on a table, how the tip grows, and what collecting it
 * pays. Each test hands a dish's revenue to TipSetting on a seat, reads the coin from that table's
 * myTip, and collects it with Interact. The fixture writes its own design tables first and opens
 * the room second, so prices follow from numbers in this code. Stage, income rate, tutorial list
 * and collection levels live in singletons that outlast a test. The fixture resets the first
 * three, while a test that raises a collection level puts it back itself.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "progression/collection/CollectionSystem.h"
#include "progression/costume/CostumeManager.h"
#include "progression/tutorial/TutorialIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/WorldDialogUI.h"
#include "service/DiningLayouts.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/dining/Table.h"
#include "service/dining/Tip.h"
#include "support_game/TestPools.h"
#include "support_game/GameAssets.h"
#include "support_game/TestTables.h"
#include "world/WaypointGrid.h"
#include "world/map/StageJsonData.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

// SetUp calls this with x -2 and 2 and indices 1 and 2, so the two tables differ only in their
// place and in the index handed to SeatAt.
TableJson TableAt(float x, int index)
{
    return {{x, 0}, 0, {SeatAt(-1, 1, index)}, {}, {{0, -1}, {0, 0}, {""}}, {{1, -1}, {0, 0}, {"counter_1"}}};
}

/// Two one-seat tables in one group, the tip pool, and design data where a tip is twice the dish's
/// revenue times the collection's multiplier 1.5.
class TipTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip here leaves SetUp at once and the test body does not run, but TearDown still
        // does, so TearDown may only touch state that exists without a finished SetUp.
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        // The two rates lie far apart so that a price worked out with the wrong one cannot pass: a
        // dish of 10 gives 10 x 2 x 1.5 = 30, against 150 with the big rate.
        tables.Set("Define", R"([{"idx": 1, "Key": "TIP_COIN_RATE", "Value": "2"},
                                 {"idx": 2, "Key": "BIG_TIP_COIN_RATE", "Value": "10"},
                                 {"idx": 3, "Key": "TIP_START_STAGE", "Value": "3"}])");
        tables.Set("LocalKey", "[]");
        ASSERT_TRUE(tables.Run(Global::Init()));
        SetChance(100);
        CostumeManager::Instance().InitCostumeBuff();
        grid.Fill(-6, -4, 6, 6);
        grid.Build();
        grid.Frame();
        MakeTestPools(grid.scene, {"templates/world/TableBox", "templates/world/Tip"});
        GuestTableManager& room = GuestTableManager::Instance();
        // The room is set up by a routine, so a frame runs before seatList is read. The check for
        // two seats then covers each later SeatOf(0) and SeatOf(1).
        room.StartRoutine(room.Setting({{{0, 3}, {{"table_1"}}, {TableAt(-2, 1), TableAt(2, 2)}}}, std::nullopt));
        grid.Frame();
        ASSERT_EQ(room.seatList.size(), 2u);
        AtStage(1, 3);
        // The save data is shared between tests, and a finished CollectionBtn step left by an
        // earlier one would open the way to the scripted tip.
        DataManager::GetSaveData().tutorialSaveData.completedTutorialList.clear();
    }
    void TearDown() override
    {
        GameManager::Instance().moneyRate = 1;
        StageManager::Instance().currentAreaCount = 1;
        StageManager::Instance().currentStageCount = 1;
        Log::SetQuiet(false);
    }

    /// Collection entry 1 gives `percent` at level 0 and always at level 1; entry 5 multiplies by 1.5.
    void SetChance(int percent)
    {
        tables.Set("Collection", TestTables::Shipped("Collection"));
        // Only the level 0 row takes `percent`. SetChance(0) therefore still means 100 once entry
        // 1 is raised to level 1, which the scripted tip cases rely on.
        tables.Set("CollectionBuff", R"([{"Idx": 1, "Collection": 1, "Level": 0, "Buff": )" + std::to_string(percent)
                                         + R"(, "Upgrade_Gem": 1},
            {"Idx": 2, "Collection": 1, "Level": 1, "Buff": 100, "Upgrade_Gem": 1},
            {"Idx": 3, "Collection": 5, "Level": 0, "Buff": 1.5, "Upgrade_Gem": 1}])");
        // A failed ASSERT leaves only this helper; a test body that called it runs on, already
        // marked as failed.
        ASSERT_TRUE(tables.Run(CollectionSystem::Instance().Init()));
    }
    static void AtStage(int area, int stage)
    {
        StageManager::Instance().currentAreaCount = area;
        StageManager::Instance().currentStageCount = stage;
    }
    // The index is the place in seatList, and at() throws on a wrong one instead of reading past
    // the end.
    static Seat& SeatOf(int i) { return *GuestTableManager::Instance().seatList.at(i); }
    static Table& TableOf(int i) { return *SeatOf(i).GetTable(); }

    TestTables tables;
    testing_world::WaypointGrid grid;
};

// One coin per table: a second dish grows it by trunc(10 x 2 x 1.5) again, another table keeps its
// own coin, and a tap pays the coin times the income rate once and frees the table for a new one.
TEST_F(TipTest, ATableHoldsOneTipThatGrowsAndPaysOnceWhenTapped)
{
    SeatOf(0).TipSetting(10);
    Tip* tip = TableOf(0).myTip.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->price, 30);
    SeatOf(0).TipSetting(10);
    EXPECT_EQ(TableOf(0).myTip.get(), tip) << "the same coin grows";
    EXPECT_EQ(tip->price, 60);
    SeatOf(1).TipSetting(4);
    ASSERT_NE(TableOf(1).myTip.get(), nullptr);
    EXPECT_NE(TableOf(1).myTip.get(), tip);
    EXPECT_EQ(TableOf(1).myTip->price, 12);

    // The rate rises only after the coin has reached 60. Payment multiplies by the rate of that
    // moment, 60 x 2 = 120, and the price itself stays free of it.
    GameManager::Instance().moneyRate = 2;
    // The money carries over from whatever ran before, so the test compares differences and not
    // totals.
    const BigInt before = GameManager::GetMoneyAmount();
    tip->Interact();
    EXPECT_EQ(GameManager::GetMoneyAmount() - before, 120);
    EXPECT_EQ(TableOf(0).myTip.get(), nullptr);
    EXPECT_TRUE(tip->InPool());
    tip->Interact();
    EXPECT_EQ(GameManager::GetMoneyAmount() - before, 120) << "a collected tip pays nothing more";
    EXPECT_NE(TableOf(1).myTip.get(), nullptr) << "the other table keeps its coin";

    // The income rate is still 2 here, so a price of 30 also shows that the rate plays no part
    // when a coin is made.
    SeatOf(0).TipSetting(10);
    ASSERT_NE(TableOf(0).myTip.get(), nullptr);
    EXPECT_EQ(TableOf(0).myTip->price, 30) << "a new coin starts from nothing";
}

// The chance, the stage gate of "TIP_START_STAGE" (3 here) and the tip stage 1-2, which gives only
// its one scripted tip once the collection step is done and entry 1 has a level.
TEST_F(TipTest, TheChanceTheStartStageAndTheScriptedTipDecideWhetherADishBringsATip)
{
    struct Case {
        const char* name;
        int chance;
        int area, stage;
        bool collectionDone;
        int level;
        bool tips;
    };
    // The gate compares more than the stage number: 1-1 is below 3 and gives nothing, 1-3 sits
    // exactly on the limit and gives a tip, and 2-1 gives one as well because its area is later.
    const Case cases[] = {
        {"no chance", 0, 1, 5, false, 0, false},
        {"before the start stage", 100, 1, 1, false, 0, false},
        {"at the start stage", 100, 1, 3, false, 0, true},
        {"a later area", 100, 2, 1, false, 0, true},
        {"tip stage before the collection step", 100, 1, 2, false, 1, false},
        {"tip stage without a collection level", 100, 1, 2, true, 0, false},
        {"tip stage, scripted tip", 0, 1, 2, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetChance(c.chance);
        // This has to follow SetChance, which runs the collection's Init again.
        if (c.level > 0)
            CollectionSystem::Instance().FindSaveRecord(1)->Level = c.level;
        AtStage(c.area, c.stage);
        auto& done = DataManager::GetSaveData().tutorialSaveData.completedTutorialList;
        done.clear();
        if (c.collectionDone)
            done.push_back(TutorialIDGroup::CollectionBtn);
        Table& table = TableOf(0);
        // A coin left on the table would grow and spoil the price, so each case starts from an
        // empty table.
        if (Tip* old = table.myTip.get())
            old->Interact();
        // Two dishes tell the kinds of tip apart: chance tips add up to 30 + 30 = 60, while the
        // scripted one stays at 30 even though level 1 makes the chance 100.
        for (int dish = 0; dish < 2; ++dish)
            SeatOf(0).TipSetting(10);
        ASSERT_EQ(table.myTip.get() != nullptr, c.tips);
        if (c.tips)
            EXPECT_EQ(table.myTip->price, c.area == 1 && c.stage == 2 ? 30 : 60)
                << "the scripted tip comes once and no chance tip follows it";
        if (Tip* old = table.myTip.get())
            old->Interact();
        // The level lives in the save data and would otherwise reach the next case or test.
        if (CollectionSaveData* record = CollectionSystem::Instance().FindSaveRecord(1))
            record->Level = 0;
    }
}

// The scripted tip of stage 1-2 gets the bubble that says to tap it 3 s later, and the bubble goes
// with the tip once it is collected.
TEST_F(TipTest, TheScriptedTipGetsItsBubbleWhichGoesWithTheTip)
{
    SetChance(0);
    CollectionSystem::Instance().FindSaveRecord(1)->Level = 1;
    AtStage(1, 2);
    DataManager::GetSaveData().tutorialSaveData.completedTutorialList = {TutorialIDGroup::CollectionBtn};
    SeatOf(0).TipSetting(10);
    Ref<Tip> tip = TableOf(0).myTip;
    ASSERT_TRUE(tip);
    // The Ref is tested first because the tip may be gone by the time the bubble is asked for.
    const auto bubble = [&]() -> WorldDialogUI* {
        return tip ? tip->gameObject().GetComponentInChildren<WorldDialogUI>(true) : nullptr;
    };
    const auto run = [&](float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60)
            grid.Frame();
    };
    // 2.9 s is about 174 frames and the next 0.2 s about 12, so the 3 s mark falls between the two
    // checks.
    run(2.9f);
    EXPECT_EQ(bubble(), nullptr) << "not before 3 s";
    run(0.2f);
    ASSERT_NE(bubble(), nullptr);
    EXPECT_EQ(bubble()->textLocalKey, "tutorial_17");
    EXPECT_TRUE(bubble()->gameObject().activeInHierarchy());
    // A Ref taken while the bubble still exists turns false when the bubble is destroyed, so it
    // can be tested after the tip has gone.
    Ref<WorldDialogUI> shown = bubble();
    tip->Interact();
    run(0.1f);
    EXPECT_FALSE(shown) << "the bubble goes with the tip";
    EXPECT_TRUE(TutorialManager::Instance().dialogList.empty());
    CollectionSystem::Instance().FindSaveRecord(1)->Level = 0;
}

}  // namespace
}  // namespace tov
