// The costume tables' look-ups by key.
#include <gtest/gtest.h>
#include "progression/costume/CostumeManager.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

// Where two rows share a key, the first of the table is the one that counts.
TEST(CostumeTables, EachLookUpFindsTheFirstRowOfItsKeyOrNothing)
{
    TestTables tables;
    // Idx 7 stands twice with a different name and grade, so a look-up in which the later row
    // replaced the earlier one would answer "second".
    tables.Set("Costume", R"([{"Idx": 7, "Grade": 2, "Name": "first"},
                              {"Idx": 7, "Grade": 3, "Name": "second"}, {"Idx": 8, "Grade": 1}])");
    // The numbers tell two mistakes apart from the right answer: for grade 2, a search by Idx and
    // a search that keeps the last match would both give 9, and the first row of that grade gives
    // 15.
    tables.Set("CostumeGrade", R"([{"Idx": 1, "Grade": 2, "Max_Level": 15},
                                   {"Idx": 2, "Grade": 2, "Max_Level": 9}])");
    // Grade 2 with level 3 and grade 3 with level 2 are both present, so a key built with its two
    // parts swapped or added together would mix up 6 and 9.
    tables.Set("CostumeLevel", R"([{"Grade": 2, "Level": 3, "Profit_Add": 6},
                                   {"Grade": 3, "Level": 2, "Profit_Add": 9},
                                   {"Grade": 2, "Level": 3, "Profit_Add": 1}])");
    tables.Set("BuffType", R"([{"Idx": 16, "Desc": "big_tip"}])");
    ASSERT_TRUE(tables.Run(CostumeManager::Instance().Init()));

    ASSERT_NE(CostumeManager::GetCostumeData(7), nullptr);
    EXPECT_EQ(CostumeManager::GetCostumeData(7)->Name, "first");
    EXPECT_EQ(CostumeManager::GetCostumeData(8)->Grade, 1);
    EXPECT_EQ(CostumeManager::GetCostumeData(9), nullptr);
    EXPECT_EQ(CostumeManager::GetCostumeGradeData(2)->Max_Level, 15);
    EXPECT_EQ(CostumeManager::GetCostumeGradeData(3), nullptr);
    EXPECT_EQ(CostumeManager::GetCostumeLevelData(2, 3)->Profit_Add, 6);
    EXPECT_EQ(CostumeManager::GetCostumeLevelData(3, 2)->Profit_Add, 9);
    EXPECT_EQ(CostumeManager::GetCostumeLevelData(3, 3), nullptr) << "grade and level together make the key";
    EXPECT_EQ(CostumeManager::GetBuffTypeData(16)->Desc, "big_tip");
    EXPECT_EQ(CostumeManager::GetBuffTypeData(1), nullptr);
}

}  // namespace
}  // namespace tov
