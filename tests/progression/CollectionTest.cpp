/*
 * Checks how a collection's saved levels and its two design tables combine into a bonus value. A
 * test may first fill the saved list, then calls Start, which loads the tables and lets the system
 * add records for entries the save lacks. After that the lookups are compared with the rows for
 * the saved levels.
 */
#include <gtest/gtest.h>
#include "foundation/save/DataManager.h"
#include "progression/collection/CollectionSystem.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

// The ids are out of order on purpose: a new save must list them as 3, 1, 2, which a sorted list
// would not.
constexpr const char* entries = R"([{"Idx": 3}, {"Idx": 1}, {"Idx": 2}])";
constexpr const char* values = R"([
  {"Collection": 1, "Level": 0, "Buff": 10.0, "Upgrade_Gem": 10},
  {"Collection": 1, "Level": 1, "Buff": 12.7, "Upgrade_Gem": 15},
  {"Collection": 2, "Level": 0, "Buff": 0.0, "Upgrade_Gem": 10},
  {"Collection": 3, "Level": 0, "Buff": 1.0},
  {"Collection": 3, "Level": 4, "Buff": 1.2}
])";

class CollectionTest : public testing::Test {
protected:
    // Not a SetUp, because some tests must fill the saved list before Init sees it. A failed
    // assertion here leaves only this helper; the test body still goes on.
    void Start()
    {
        tables.Set("Collection", entries);
        tables.Set("CollectionBuff", values);
        ASSERT_TRUE(tables.Run(collection.Init()));
    }
    std::vector<CollectionSaveData>& saved()
    {
        return DataManager::GetSaveData().collectionSystemSaveData.collectionSaveDataList;
    }
    TestTables tables;
    CollectionSystem& collection = CollectionSystem::Instance();
};

TEST_F(CollectionTest, ANewSaveGetsEveryEntryAtLevelZeroInTableOrder)
{
    Start();
    ASSERT_EQ(saved().size(), 3u);
    EXPECT_EQ(saved()[0].Idx, 3);
    EXPECT_EQ(saved()[1].Idx, 1);
    EXPECT_EQ(saved()[2].Idx, 2);
    for (const auto& record : saved())
        EXPECT_EQ(record.Level, 0);
    EXPECT_DOUBLE_EQ(collection.GetCollectionBuffValue(1), 10.0);
    EXPECT_DOUBLE_EQ(collection.GetCollectionBuffValue(3), 1.0);
}

TEST_F(CollectionTest, ValuesFollowTheSavedLevelsAndMissingRowsReadZero)
{
    // Each pair is an entry's Idx and its Level.
    saved() = {{1, 1}, {3, 4}, {2, 7}};
    Start();
    EXPECT_DOUBLE_EQ(collection.GetCollectionBuffValue(1), 12.7);
    EXPECT_EQ(int(collection.GetCollectionBuffValue(1)), 12);  // the tip chance in whole percent
    EXPECT_DOUBLE_EQ(collection.GetCollectionBuffValue(3), 1.2);
    EXPECT_EQ(collection.GetCollectionBuffValue(2), 0.0);  // no row for level 7
    EXPECT_EQ(collection.GetCollectionBuffValue(9), 0.0);  // no such entry
    // An unknown entry gives a record with Idx 0, and the lookup must not add it to the save: the
    // size below stays 3.
    EXPECT_EQ(collection.GetCollectionSaveData(9).Idx, 0);
    EXPECT_EQ(collection.GetCollectionSaveData(2).Level, 7);
    EXPECT_EQ(saved().size(), 3u);
    EXPECT_EQ(collection.GetCollectionData(9), nullptr);
    // Level 2 falls in the gap between entry 3's rows for 0 and 4, and no neighbouring row is used
    // instead.
    EXPECT_EQ(collection.GetCollectionBuffData(3, 2), nullptr);
    ASSERT_NE(collection.GetCollectionBuffData(1, 1), nullptr);
    EXPECT_EQ(collection.GetCollectionBuffData(1, 1)->Upgrade_Gem, 15);
}

TEST_F(CollectionTest, AnEntryAddedAfterTheSaveWasMadeStartsAtLevelZeroAndKeepsTheOthers)
{
    saved() = {{1, 1}, {3, 4}};
    Start();
    ASSERT_EQ(saved().size(), 3u);
    EXPECT_EQ(saved()[2].Idx, 2);
    EXPECT_EQ(saved()[2].Level, 0);
    EXPECT_EQ(saved()[0].Level, 1);
    EXPECT_DOUBLE_EQ(collection.GetCollectionBuffValue(3), 1.2);
}

TEST_F(CollectionTest, ALevelChangedInTheSaveIsReadAtOnce)
{
    Start();
    // Index 1 is entry 1, since the list follows the table. Init is not run again, so the value
    // must be worked out from the save on each call.
    saved()[1].Level = 1;
    EXPECT_DOUBLE_EQ(collection.GetCollectionBuffValue(1), 12.7);
}

}  // namespace
}  // namespace tov
