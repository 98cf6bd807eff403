/*
 * Checks the rates and timers of the boosts, and the hire's flags, start-up lengths and
 * countdowns, by writing times into the save record and reading the systems' answers. The rate and
 * flag tests need no more than a Scene. The others use TestTables, which stands in design tables
 * and runs the systems' start-up and stage steps to their end. Save data and system instances are
 * reached through static accessors, so two tests put a fresh SaveData in place before they begin
 * and again when they finish.
 */
#include <gtest/gtest.h>
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "progression/boost/EfficientSystem.h"
#include "progression/hire/HireSystem.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

// One case: three saved times go in, two rates are expected out. One speed figure is enough
// because making, cats' and guests' speed must agree under the default settings.
struct Timers {
    float booster, bigBooster, wings;
    float income, speed;
};

TEST(BoostRates, FollowTheRunningTimers)
{
    // A time counts as running while it is above 0, however small (0.1 gives speed 2), and a
    // negative one counts as run out. Two running boosters multiply: 2 x 5 = 10.
    const Timers cases[] = {
        {0, 0, 0, 1, 1},   {60, 0, 0, 2, 1},   {0, 0.5f, 0, 5, 1},
        {60, 60, 0, 10, 1}, {0, 60, 0, 5, 1},  {0, 0, 0.1f, 1, 2},
        {-3, 0, -1, 1, 1},  {60, 60, 300, 10, 2},
    };
    Scene scene;
    const auto& boosts = EfficientSystem::Instance();
    auto& save = DataManager::GetSaveData().efficientSystemSaveData;
    for (const Timers& t : cases) {
        SCOPED_TRACE(testing::Message() << t.booster << " " << t.bigBooster << " " << t.wings);
        save.boosterTime = t.booster;
        save.bigBoosterTime = t.bigBooster;
        save.speedBuffTime = t.wings;
        // No frame passes between writing the times and reading the rates, so the getters must
        // work from the save as it stands now.
        EXPECT_EQ(boosts.GetTotalBoosterRate(), t.income);
        EXPECT_EQ(boosts.GetMakeSpeedRate(), t.speed);
        EXPECT_EQ(boosts.GetCatsMoveSpeedRate(), t.speed);
        EXPECT_EQ(boosts.GetGuestsMoveSpeedRate(), t.speed);
    }
}

TEST(BoostRates, UseTheSceneObjectsSettings)
{
    Scene scene;
    auto& boosts = EfficientSystem::Instance();
    // Only the guests' speed and the big booster's rate are changed. The cats' speed below must
    // stay at 2, which shows that the two speeds have separate settings although one timer drives
    // both.
    boosts.guestsMoveSpeedRate = 1.5f;
    boosts.bigBoosterRate = 3;
    auto& save = DataManager::GetSaveData().efficientSystemSaveData;
    save.speedBuffTime = 10;
    save.bigBoosterTime = 10;
    EXPECT_EQ(boosts.GetGuestsMoveSpeedRate(), 1.5f);
    EXPECT_EQ(boosts.GetCatsMoveSpeedRate(), 2.f);
    EXPECT_EQ(boosts.GetTotalBoosterRate(), 3.f);
}

TEST(BoostData, TakesTheFirstItemRowOfEachBoosterAndThePromotionRate)
{
    // Row 23 stands before row 22, so a lookup by position instead of by Idx would swap the two
    // boosters.
    TestTables tables;
    // A second row of an id is a mistake of the table: the first one counts.
    tables.Set("Item", R"([
        {"Idx": 23, "Type": 3, "Type_Value": 10, "Name": "item_name_23", "Desc": "", "Icon": "five"},
        {"Idx": 22, "Type": 3, "Type_Value": 30, "Name": "item_name_22", "Desc": "", "Icon": "double"},
        {"Idx": 22, "Type": 3, "Type_Value": 99, "Name": "other", "Desc": "", "Icon": "other"}
    ])");
    tables.Set("Define", R"([{"idx": 1, "Key": "PROMOTION_MENU_RATE", "Value": "35.5"}])");
    tables.Set("LocalKey", "[]");
    // The tables have to be set before this runs, and the assertion ends the test early because
    // the checks below mean nothing without the loaded values.
    ASSERT_TRUE(tables.Run(Global::Init()));
    const auto& data = EfficientSystem::Instance().dataGroup();
    EXPECT_EQ(data.x2ItemData.Icon, "double");
    EXPECT_EQ(data.x2ItemData.Type_Value, 30);
    EXPECT_EQ(data.x5ItemData.Icon, "five");
    EXPECT_EQ(data.PROMOTION_MENU_RATE, 35.5f);
    // Read once for the run: a table changed afterwards is not read again.
    tables.Set("Item", "[]");
    EXPECT_EQ(EfficientSystem::Instance().dataGroup().x2ItemData.Icon, "double");
}

TEST(HireFlags, SavedTimeAloneHiresNobodyAndACoolDownBlocksTheNextHire)
{
    Scene scene;
    const auto& hire = HireSystem::Instance();
    auto& save = DataManager::GetSaveData().hireSystemSaveData;
    EXPECT_FALSE(hire.IsHiring());
    EXPECT_TRUE(hire.CanHire());
    save.remainHireTime = 120;  // no countdown runs between stages
    EXPECT_FALSE(hire.IsHiring());
    save.remainHireCoolTime = 30;
    EXPECT_FALSE(hire.CanHire());
}

// The boosts' times run down with the game's time only while a stage is being played, and stop at 0.
TEST(BoostTimers, CountDownBetweenAStagesSetUpAndItsEnd)
{
    TestTables tables;
    DataManager::GetSaveData() = SaveData{};
    auto& save = DataManager::GetSaveData().efficientSystemSaveData;
    EfficientSystem& boosts = EfficientSystem::Instance();
    // Moves the clock half a second before each scene update, so frames(4) is two seconds of play.
    const auto frames = [&tables](int n) {
        for (int i = 0; i < n; ++i) {
            Time::Advance(0.5f);
            tables.scene.Update();
        }
    };
    save.boosterTime = 10;
    save.speedBuffTime = 1;
    frames(4);
    EXPECT_EQ(save.boosterTime, 10) << "nothing runs before the stage is set up";
    ASSERT_TRUE(tables.Run(boosts.Setting()));
    // Read after the set-up instead of taken as 10, so the check holds whatever time the set-up
    // itself used.
    const float afterSetUp = save.boosterTime;
    frames(4);
    EXPECT_FLOAT_EQ(save.boosterTime, afterSetUp - 2);
    // Two seconds are taken from a time of 1, which would leave -1 if it were not held at 0.
    EXPECT_EQ(save.speedBuffTime, 0) << "a time runs out at 0";
    ASSERT_TRUE(tables.Run(boosts.Over()));
    const float atTheEnd = save.boosterTime;
    frames(4);
    EXPECT_EQ(save.boosterTime, atTheEnd);
    DataManager::GetSaveData() = SaveData{};
}

// At start-up the hire takes its lengths in minutes from the design values, and its saved countdowns
// lose the time the game was away, down to 0.
TEST(HireStartUp, TakesItsLengthsAndCountsTheTimeAwayOffItsTimers)
{
    TestTables tables;
    tables.Set("Define", R"([{"idx": 1, "Key": "STAFF_HIRE_TIME", "Value": "10"},
                             {"idx": 2, "Key": "STAFF_HIRE_COOLTIME", "Value": "30"}])");
    tables.Set("LocalKey", "[]");
    ASSERT_TRUE(tables.Run(Global::Init()));
    DataManager::GetSaveData() = SaveData{};
    HireSystemSaveData& saved = DataManager::GetSaveData().hireSystemSaveData;
    saved.remainHireTime = 100;
    saved.reaminExtendTime = 20;
    saved.remainHireCoolTime = 50;
    // The time away must be in place before Init, which takes it off the saved countdowns.
    GameManager::Instance().passedTime = 30;
    HireSystem& hire = HireSystem::Instance();
    ASSERT_TRUE(tables.Run(hire.Init()));
    // Minutes become seconds: 10 x 60 = 600 and 30 x 60 = 1800.
    EXPECT_EQ(hire.hireTime, 600);
    EXPECT_EQ(hire.hireCoolTime, 1800);
    // With 30 away, 100 becomes 70 and 50 becomes 20, while 20 would fall to -10 and stops at 0.
    EXPECT_EQ(saved.remainHireTime, 70);
    EXPECT_EQ(saved.reaminExtendTime, 0);
    EXPECT_EQ(saved.remainHireCoolTime, 20);
    DataManager::GetSaveData() = SaveData{};
}

}  // namespace
}  // namespace tov
