/*
 * Checks how worn costumes add up to the restaurant's bonus totals, how a costume's own income is
 * worked out, and how costumes stay tied to their saved records. SetUp loads the tables through
 * Init and then resets the totals with InitCostumeBuff. Wear builds preview costumes at a level
 * and adds their bonuses to the totals, which keep growing until the next reset. The last two
 * tests leave the totals alone and work on the saved costume list instead.
 */
#include <gtest/gtest.h>
#include "foundation/save/DataManager.h"
#include "progression/costume/CostumeManager.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

// Grade 1 unlocks its first bonus at level 1 and its second at level 5; grade 2 only has one
// unlock level, at 3.
constexpr const char* costumes = R"([
  {"Idx": 1, "Grade": 1, "Type": 1, "Buff1": 5, "Buff1_Value": 10, "Buff2": 0, "Buff2_Value": 0},
  {"Idx": 2, "Grade": 1, "Type": 2, "Buff1": 4, "Buff1_Value": 20, "Buff2": 0, "Buff2_Value": 0},
  {"Idx": 3, "Grade": 1, "Type": 3, "Buff1": 13, "Buff1_Value": 15, "Buff2": 13, "Buff2_Value": 10},
  {"Idx": 4, "Grade": 1, "Type": 1, "Buff1": 1, "Buff1_Value": 5, "Buff2": 0, "Buff2_Value": 0},
  {"Idx": 5, "Grade": 1, "Type": 2, "Buff1": 0, "Buff1_Value": 0, "Buff2": 16, "Buff2_Value": 30},
  {"Idx": 6, "Grade": 2, "Type": 3, "Buff1": 17, "Buff1_Value": 1, "Buff2": 9, "Buff2_Value": 50},
  {"Idx": 7, "Grade": 1, "Type": 1, "Buff1": 2, "Buff1_Value": 40, "Buff2": 6, "Buff2_Value": 40},
  {"Idx": 8, "Grade": 1, "Type": 2, "Buff1": 14, "Buff1_Value": 20, "Buff2": 15, "Buff2_Value": 25},
  {"Idx": 9, "Grade": 1, "Type": 3, "Buff1": 11, "Buff1_Value": 5, "Buff2": 7, "Buff2_Value": 30}
])";
// Buff_Level lists unlock levels separated by commas: the first entry belongs to a costume's first
// real bonus, the second to its next.
constexpr const char* grades = R"([
  {"Idx": 1, "Grade": 1, "Max_Level": 10, "Buff_Level": "1,5"},
  {"Idx": 2, "Grade": 2, "Max_Level": 10, "Buff_Level": "3"}
])";
// Profit_Add is in percent. There is no row for grade 1 at level 4 or grade 2 at level 2; the
// tests that wear costumes at those levels look at bonuses and not at income.
constexpr const char* levels = R"([
  {"Grade": 1, "Level": 1, "Profit_Add": 4}, {"Grade": 1, "Level": 5, "Profit_Add": 12},
  {"Grade": 2, "Level": 1, "Profit_Add": 6}, {"Grade": 2, "Level": 3, "Profit_Add": 10}
])";

class CostumeBuffTest : public testing::Test {
protected:
    void SetUp() override
    {
        tables.Set("Costume", costumes);
        tables.Set("CostumeGrade", grades);
        tables.Set("CostumeLevel", levels);
        tables.Set("BuffType", "[]");
        ASSERT_TRUE(tables.Run(manager.Init()));
        // The totals are built by adding, so they need their starting values (1 for multipliers, 0
        // for chances) before anything is worn.
        manager.InitCostumeBuff();
    }
    /// Wears the costumes at a level, as the costume cats do after the totals are reset.
    void Wear(std::initializer_list<int> ids, int level, bool hired = false)
    {
        // Calls add to what is already worn: wearing {1, 2} and then {3} leaves the bonuses of all
        // three in the totals.
        for (int id : ids)
            manager.AddCostumeBuff(Costume::Preview(id, level), hired);
    }
    TestTables tables;
    CostumeManager& manager = CostumeManager::Instance();
};

TEST_F(CostumeBuffTest, WithNothingWornEveryMultiplierIsOneAndEveryChanceZero)
{
    Wear({7}, 5);  // its bonuses are the wearer's own and reach no total
    for (StageAreaType area : {StageAreaType::None, StageAreaType::PartTimeArea, StageAreaType::ChefArea}) {
        EXPECT_EQ(manager.GetMakingSpeed(area), 1.f);
        EXPECT_EQ(manager.GetMoveSpeed(area), 1.f);
    }
    EXPECT_EQ(manager.profitAdd_Costume, 1.f);
    EXPECT_EQ(manager.menuUpgradeDiscount_Costume, 1.f);
    EXPECT_EQ(manager.pantrelDiscount_Costume, 1.f);
    EXPECT_EQ(manager.orderRequire_Costume, 1.f);
    EXPECT_EQ(manager.perfectCooking_Costume, 0.f);
    EXPECT_EQ(manager.bigTip_Costume, 0.f);
}

TEST_F(CostumeBuffTest, WornBonusesReachTheirTotals)
{
    Wear({1, 2}, 1);  // all cats' cooking +10 %, the kitchen's +20 %
    // Bonuses on the same total are summed, not multiplied: 1 + 0.10 + 0.20 = 1.3, where
    // multiplying would give 1.32. The other areas get just the 10 % meant for all cats.
    EXPECT_FLOAT_EQ(manager.GetMakingSpeed(StageAreaType::ChefArea), 1.3f);
    EXPECT_FLOAT_EQ(manager.GetMakingSpeed(StageAreaType::PartTimeArea), 1.1f);
    EXPECT_FLOAT_EQ(manager.GetMakingSpeed(StageAreaType::None), 1.1f);

    Wear({3}, 5);  // two upgrade discounts, 15 % and 10 %
    // Discounts are summed as well: 1 - 0.15 - 0.10 = 0.75.
    EXPECT_FLOAT_EQ(manager.menuUpgradeDiscount_Costume, 0.75f);

    Wear({8, 9}, 5);
    EXPECT_FLOAT_EQ(manager.pantrelDiscount_Costume, 0.8f);
    EXPECT_FLOAT_EQ(manager.orderRequire_Costume, 1.25f);
    EXPECT_FLOAT_EQ(manager.perfectCooking_Costume, 0.05f);
    // Costume 9's second bonus speeds up the part-time area alone, so the kitchen's move speed
    // stays at 1.
    EXPECT_FLOAT_EQ(manager.GetMoveSpeed(StageAreaType::PartTimeArea), 1.3f);
    EXPECT_FLOAT_EQ(manager.GetMoveSpeed(StageAreaType::ChefArea), 1.f);
}

TEST_F(CostumeBuffTest, AProfitBonusCountsForTheRestaurantButNotOnTheHiredCat)
{
    Wear({4}, 1, true);
    EXPECT_EQ(manager.profitAdd_Costume, 1.f);
    Wear({4}, 1);
    // 1.05 and not 1.10: the costume worn by the hired cat just before left nothing in the total.
    EXPECT_FLOAT_EQ(manager.profitAdd_Costume, 1.05f);
}

TEST_F(CostumeBuffTest, ABonusActsOnlyFromItsUnlockLevelAndARebuildForgetsTakenOffCostumes)
{
    // Costume 5 has 0 as its first bonus, and an empty slot uses up no unlock level. Its second
    // bonus therefore unlocks at level 1 instead of 5.
    Wear({5}, 4);  // its only bonus takes the first unlock level of its grade, so it acts
    EXPECT_FLOAT_EQ(manager.bigTip_Costume, 0.3f);
    Wear({6}, 2);  // grade 2 unlocks at 3
    EXPECT_EQ(manager.GetMoveSpeed(StageAreaType::None), 1.f);
    Wear({6}, 3);
    EXPECT_EQ(manager.GetMoveSpeed(StageAreaType::None), 1.f);  // its second bonus has no unlock level
    Wear({3}, 4);  // below the second discount's level 5
    EXPECT_FLOAT_EQ(manager.menuUpgradeDiscount_Costume, 0.85f);
    // Taking a costume off has no call of its own in these tests: the totals are reset, and
    // whatever is still worn would be added again.
    manager.InitCostumeBuff();
    EXPECT_EQ(manager.bigTip_Costume, 0.f);
    EXPECT_EQ(manager.menuUpgradeDiscount_Costume, 1.f);
}

TEST_F(CostumeBuffTest, ACostumeReadsItsLevelAndDoublesItsIncomeWithADoubleProfitBonus)
{
    const Costume plain = Costume::Preview(1, 5);
    EXPECT_EQ(plain.Profit_Add, 12);
    EXPECT_FLOAT_EQ(plain.myProfit, 0.12f);
    EXPECT_EQ(plain.Type, CostumeType::Hat);
    // At level 3 the double-profit bonus is unlocked, so 10 % becomes 0.2. At level 1 it is still
    // locked, and the row's 6 % stays 0.06.
    EXPECT_FLOAT_EQ(Costume::Preview(6, 3).myProfit, 0.2f);
    EXPECT_FLOAT_EQ(Costume::Preview(6, 1).myProfit, 0.06f);
}

TEST_F(CostumeBuffTest, GrantedCostumesKeepWritingIntoTheirOwnSavedRecords)
{
    auto& saved = DataManager::GetSaveData().saveCostumeDataList;
    // This reference is used again after 40 more costumes are added, so the costume itself must
    // stay where it is while the saved list grows.
    Costume& first = manager.AddGachaSaveData(1, 1, 0);
    for (int i = 0; i < 40; ++i)  // enough for the saved list to move in memory
        manager.AddGachaSaveData(2, 1, 0);
    // Record() has to reach the record's present place in the list; a pointer kept from when the
    // costume was made could refer to memory the list has since left.
    first.Record().Wear = 1;
    ASSERT_EQ(saved.size(), 41u);
    EXPECT_EQ(saved.front().Wear, 1);
    EXPECT_EQ(manager.myCostume().size(), 41u);
    // Compares addresses, not values: the costume must write into the saved element itself and not
    // into a copy.
    EXPECT_EQ(&manager.myCostume().back()->Record(), &saved.back());
}

TEST_F(CostumeBuffTest, StartUpBuildsACostumeForEverySavedRecordInOrder)
{
    DataManager::GetSaveData().saveCostumeDataList = {{2, 1, 0, 0}, {6, 3, 0, 1}};
    // SetUp has already run Init once. This second run must build the costumes from the list as it
    // is now, giving exactly two.
    ASSERT_TRUE(tables.Run(manager.Init()));
    ASSERT_EQ(manager.myCostume().size(), 2u);
    // The type and grade come from the costume table by Idx (costume 2 has Type 2, costume 6 has
    // Grade 2), while Wear comes from the saved record.
    EXPECT_EQ(manager.myCostume()[0]->Type, CostumeType::Clothing);
    EXPECT_EQ(manager.myCostume()[1]->Grade, CostumeGrade::Rare);
    EXPECT_EQ(manager.myCostume()[1]->Record().Wear, 1);
}

}  // namespace
}  // namespace tov
