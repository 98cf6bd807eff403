/*
 * Checks the JSON tables in the source tree against each other and against the keys that the code
 * under src asks for. The fixture hands each listed table to TestTables and runs Global::Init
 * before every test, so constants and texts are ready when a test body starts. Costumes,
 * collections and the pass have managers of their own, which a test must initialise before using
 * their look-ups. Whole tables are walked through DataTableManager::DBLoad, while single rows are
 * fetched from the managers, and Written is the shared check that a text key is usable.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <gtest/gtest.h>
#include "commerce/pass/BattlePassManager.h"
#include "commerce/pass/BattlePassSaveData.h"
#include "commerce/shop/ShopRows.h"
#include "commerce/shop/PackageData.h"
#include "engine/core/Log.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "progression/collection/CollectionSystem.h"
#include "progression/costume/CostumeManager.h"
#include "progression/tutorial/TutorialData.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

// Holds just the Stage columns that the checks below read.
struct StageRow {
    int32_t Idx = 0;
    int32_t Area = 0;
    int32_t Stage = 0;
    int32_t Food_Num = 0;
    int32_t Complete_Reward = 0;
    int32_t Complete_Reward_Num = 0;
    std::string Stage_Name;
};
// Boost.Describe exposes the members listed here and no others, so a new column has to be added
// both to the struct and to this list.
BOOST_DESCRIBE_STRUCT(
    StageRow, (), (Idx, Area, Stage, Food_Num, Complete_Reward, Complete_Reward_Num, Stage_Name))

struct AreaRow {
    int32_t Idx = 0;
};
BOOST_DESCRIBE_STRUCT(AreaRow, (), (Idx))

const std::filesystem::path root = std::filesystem::path(TOVALINE_SOURCE_DIR);
// Each name serves twice, as the JSON file's name without its extension and as the key the table
// is set under, so the spelling must match both. A test that needs a further table has to add it
// here.
const char* const tableNames[] = { "Define", "LocalKey", "Area", "Stage", "Costume", "CostumeGrade",
    "CostumeLevel", "BuffType", "Collection", "CollectionBuff", "Item", "ItemType", "Shop", "Tutorial",
    "PiggyBank", "AreaPassReward", "AreaPassBonusReward" };

// A path that cannot be opened gives an empty string and no error, so a caller notices a missing
// file only through the checks it makes on the content.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The shipped tables, read the way the game reads them.
class ShippedDesignDataTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Clearing comes before the tables are loaded, so the tests that expect an empty error
        // list also catch errors logged during loading, but not those left by an earlier test.
        Log::ClearErrors();
        for (const char* name : tableNames)
            tables.Set(name, ReadFile(root / "assets/JsonDataFolder" / (std::string(name) + ".json")));
        ASSERT_TRUE(tables.Run(Global::Init()));
    }
    /// Whether the key has a text in every language the game shows.
    static bool Written(const std::string& key)
    {
        // The first row with the key decides: one empty language makes the answer false, even if a
        // later row repeats the key with every text filled in.
        for (const LocalData& row : Global::localData())
            if (row.Key == key)
                return !row.KR.empty() && !row.TH.empty() && !row.JP.empty() && !row.US.empty() &&
                       !row.TW.empty() && !row.DE.empty() && !row.IN.empty() && !row.PT.empty();
        return false;
    }
    TestTables tables;
};

// The source is searched as plain text, so the test sees a key only where it is written as a
// literal in one of the three forms below. A key put together at run time or passed in a variable
// goes unchecked.
TEST_F(ShippedDesignDataTest, EveryConstantAndTextTheCodeAsksForIsThereInEveryLanguage)
{
    // Group 1 is the kind of number and group 2 the key, which is why the defines are taken from
    // [2] and the texts from [1]. GetDefineIntValue("SHOP_OPEN") gives "SHOP_OPEN".
    const std::regex defineCall(R"re(GetDefine(Int|Float|Double|Long)Value\("([^"]+)"\))re");
    // The pattern stops at the closing quote, not at a parenthesis, so calls with further
    // arguments after the key match too.
    const std::regex textCall(R"re(GetLocalData\("([^"]+)")re");
    // Screens name their text keys once, as constants ("constexpr const char* kTitleKey = ..."); a
    // key of the keyboard ("Escape") is no text.
    const std::regex textConstant(R"re(constexpr const char\* k\w*Key = "([a-z][A-Za-z0-9_]*)")re");
    std::set<std::string> defines, texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "src")) {
        const std::string source = ReadFile(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), defineCall), end; it != end; ++it)
            defines.insert((*it)[2]);
        for (std::sregex_iterator it(source.begin(), source.end(), textCall), end; it != end; ++it)
            texts.insert((*it)[1]);
        for (std::sregex_iterator it(source.begin(), source.end(), textConstant), end; it != end; ++it)
            texts.insert((*it)[1]);
    }
    // If the search found no text key at all, the loop over texts would pass without checking
    // anything; this makes a wrong folder or a renamed function show up.
    EXPECT_FALSE(texts.empty());
    std::set<std::string> shipped;
    for (const DefineData& row : Global::defineData())
        shipped.insert(row.Key);
    for (const std::string& key : defines)
        EXPECT_TRUE(shipped.contains(key)) << key;
    for (const std::string& key : texts)
        EXPECT_TRUE(Written(key)) << key;
}

// The two lists say which reader each constant belongs to, so a constant added to the Define table
// must also be entered here.
TEST_F(ShippedDesignDataTest, EveryConstantReadsAsTheNumberItsReaderAsksFor)
{
    const char* const ints[] = { "AD_REWARD_GEM_VALUE", "AREA_PASS_OPEN", "ATTENDANCE_OPEN",
        "BIG_TIP_COIN_RATE", "CHALLENGE_OPEN", "COLLECTION_OPEN", "COSTUME_OPEN", "DOOR_TO_DOOR_OPEN",
        "DOOR_TO_DOOR_TIME", "FIRST_STAFF_OPEN", "FREE_SHOES_NUM", "FRIEND_INVITE_OPEN",
        "HIGH_BOX_REWARD_GRADE", "HIGH_BOX_REWARD_NUM", "INSTANTLY_UPGRADE_OPEN", "OPERATION_OPEN",
        "PERFECT_FOOD_RATE", "PROMOTION_OPEN", "RELAY_AD_REWARD_OPEN", "REVIEW_POPUP_OPEN",
        "SECOND_STAFF_OPEN", "SHOP_OPEN", "STAFF_HIRE_COOLTIME", "STAFF_HIRE_OPEN", "STAFF_HIRE_TIME",
        "START_COIN", "TABLE_OPEN_GEM_NUM", "TABLE_OPEN_GEM_OPEN", "TIME_WARP_GEM_VALUE", "TIP_COIN_RATE",
        "TIP_START_STAGE", "TOKEN_1_GEM_VALUE", "TOKEN_2_GEM_VALUE" };
    const char* const floats[] = { "AD_BOOSTER_COIN_RATE", "AD_BOOSTER_TIME", "AD_REWARD_COOLTIME",
        "AD_REWARD_TIME", "OFFLINE_MAX_TIME", "PROMOTION_COOLTIME", "PROMOTION_MENU_RATE", "PROMOTION_TIME",
        "TABLE_OPEN_GEM_TIME", "WING_SHOES_COOLTIME" };
    for (const char* key : ints)
        EXPECT_GT(Global::GetDefineIntValue(key), 0) << key;
    for (const char* key : floats)
        EXPECT_GT(Global::GetDefineFloatValue(key), 0.f) << key;
    EXPECT_GT(Global::GetDefineDoubleValue("GEM_REDUCE_TIME"), 0.0);
    EXPECT_GT(Global::GetDefineDoubleValue("OFFLINE_RATE"), 0.0);
    EXPECT_GT(Global::GetDefineLongValue("AD_REWARD_COIN_RATE"), 0);
    // Ties the lists to the table's size: 33 ints, 10 floats and the 3 constants read singly above
    // make 46 rows. An added or removed row fails here until the lists follow.
    EXPECT_EQ(std::size(ints) + std::size(floats) + 3, Global::defineData().size());
    // Comes after all the reads so that an error logged by any of them counts. The message is
    // evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    // The shop opens on the stage where the after-stage step opens its button.
    EXPECT_EQ(Global::GetDefineIntValue("SHOP_OPEN"), 5);
}

TEST_F(ShippedDesignDataTest, CostumesHaveTheirGradeEveryLevelAndNoUnlockWithoutABonus)
{
    auto& costumes = CostumeManager::Instance();
    ASSERT_TRUE(tables.Run(costumes.Init()));
    const auto rows = DataTableManager::DBLoad<CostumeDB::CostumeData>("Costume");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Idx);
        const auto* grade = CostumeManager::GetCostumeGradeData(row.Grade);
        // Stops the test here, since the grade is dereferenced for its top level just below.
        ASSERT_NE(grade, nullptr);
        // Levels count from 1 and include Max_Level, so a grade with a maximum of 10 needs ten
        // level rows.
        for (int level = 1; level <= grade->Max_Level; ++level)
            EXPECT_NE(CostumeManager::GetCostumeLevelData(row.Grade, level), nullptr) << level;
        // The costume is built at its top level, the highest one its grade allows. The two buff
        // lists are read side by side, so an unlock level without a buff type would make their
        // sizes differ.
        const Costume top = Costume::Preview(row.Idx, grade->Max_Level);
        EXPECT_EQ(top.BuffData.buffLevelList.size(), top.BuffData.buffTypeList.size());
        EXPECT_FALSE(top.buffValueDictionary.empty());
        EXPECT_TRUE(Written(row.Name));
        EXPECT_NE(CostumeManager::GetBuffTypeData(row.Buff1), nullptr);
    }
    // The staff package dresses its cat in these.
    for (int idx : {4, 104, 204})
        EXPECT_NE(CostumeManager::GetCostumeData(idx), nullptr) << idx;
}

TEST_F(ShippedDesignDataTest, EveryAreaHasSevenStagesWhoseRewardsCanBeGranted)
{
    constexpr size_t kAreas = 3, kStagesPerArea = 7;
    ASSERT_TRUE(tables.Run(CostumeManager::Instance().Init()));
    const auto stages = DataTableManager::DBLoad<StageRow>("Stage");
    // Fixes the table at 21 rows, which the position arithmetic below relies on.
    ASSERT_EQ(stages.size(), kAreas * kStagesPerArea);
    std::set<int32_t> items;
    for (const auto& item : DataTableManager::DBLoad<ItemData>("Item"))
        items.insert(item.Idx);
    for (size_t i = 0; i < stages.size(); ++i) {
        SCOPED_TRACE(stages[i].Idx);
        // Area, stage and Idx all follow from the row's position, so the table must stay sorted
        // without gaps. Position 9 is area 9 / 7 + 1 = 2, stage 9 % 7 + 1 = 3 and Idx 10.
        EXPECT_EQ(stages[i].Area, int(i / kStagesPerArea) + 1);
        EXPECT_EQ(stages[i].Stage, int(i % kStagesPerArea) + 1);
        EXPECT_EQ(stages[i].Idx, int(i) + 1);
        EXPECT_GT(stages[i].Food_Num, 0);
        EXPECT_GT(stages[i].Complete_Reward_Num, 0);
        const int32_t reward = stages[i].Complete_Reward;
        // With reward 100 the number column holds a costume's Idx instead of an amount: 100 with
        // 104 means costume 104. With another reward the reward itself is looked up, as an item or
        // as a costume.
        const int32_t costume = reward == 100 ? stages[i].Complete_Reward_Num : reward;
        EXPECT_TRUE(items.contains(reward) || CostumeManager::GetCostumeData(costume)) << reward;
        // The check above would already pass if 100 were an item's Idx, so the costume is asked
        // for separately.
        if (reward == 100)
            EXPECT_NE(CostumeManager::GetCostumeData(costume), nullptr);
        EXPECT_TRUE(Written(stages[i].Stage_Name));
    }
    for (int boost : {21, 22, 23, 34, 35})
        EXPECT_TRUE(items.contains(boost)) << boost;
}

TEST_F(ShippedDesignDataTest, EveryCollectionEntryHasAllItsLevelsAndTextsAndEveryProductPairsUp)
{
    auto& collection = CollectionSystem::Instance();
    ASSERT_TRUE(tables.Run(collection.Init()));
    // Nine entries with levels 0 to 20 need 21 buff rows each; level 0 is included because it is a
    // level of its own, not a missing one.
    for (int entry = 1; entry <= 9; ++entry) {
        SCOPED_TRACE(entry);
        const Collection* row = collection.GetCollectionData(entry);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Written(row->Name) && Written(row->Desc) && Written(row->Desc_Num));
        for (int level = 0; level <= 20; ++level)
            EXPECT_NE(collection.GetCollectionBuffData(entry, level), nullptr) << level;
    }
    // Factors read as multipliers start neutral; the gem chance starts at nothing.
    for (int factor : {3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(collection.GetCollectionBuffValue(factor), 1.0) << factor;
    // The comparison is exact, so the starting value has to be 0 itself and not merely close to
    // it. Entry 1 has no starting value checked.
    EXPECT_EQ(collection.GetCollectionBuffValue(2), 0.0);

    std::set<int32_t> kinds;
    for (const ShopData& row : DataTableManager::DBLoad<ShopData>("Shop")) {
        EXPECT_TRUE(PackageData::FromRow(row).has_value()) << row.Idx;
        EXPECT_TRUE(Written(row.Local_Key)) << row.Idx;
        kinds.insert(row.Shop_Type);
    }
    // Comparing whole sets asks for both directions: each of the four shop types occurs at least
    // once, and no row has another type.
    EXPECT_EQ(kinds, (std::set<int32_t>{1, 2, 3, 4}));
}

TEST_F(ShippedDesignDataTest, EveryTextTheOtherTablesNameIsWritten)
{
    for (const auto& row : DataTableManager::DBLoad<ItemData>("Item"))
        EXPECT_TRUE(Written(row.Name) && Written(row.Desc)) << row.Idx;
    for (const auto& row : DataTableManager::DBLoad<CostumeDB::BuffTypeData>("BuffType"))
        EXPECT_TRUE(Written(row.Desc)) << row.Idx;
    for (const auto& row : DataTableManager::DBLoad<CostumeDB::CostumeGradeData>("CostumeGrade"))
        EXPECT_TRUE(Written(row.Name)) << row.Grade;
    // A tutorial row may leave its text empty, but a key that is given must be written.
    for (const auto& row : DataTableManager::DBLoad<TutorialData>("Tutorial"))
        EXPECT_TRUE(row.Desc.empty() || Written(row.Desc)) << row.Idx;
    for (const char* key : {"area_name_1", "shop_item_1", "tutorial_14", "tutorial_15", "tutorial_16",
                            "tutorial_17", "common_2"})
        EXPECT_TRUE(Written(key)) << key;
}

TEST_F(ShippedDesignDataTest, ThePiggyBanksLevelsFollowOnFromNothingToTheFullBank)
{
    const auto levels = DataTableManager::DBLoad<PiggyBankData>("PiggyBank");
    ASSERT_FALSE(levels.empty());
    // The lowest gem count not yet covered. Both ends of a level's range belong to it, so if one
    // level ends at 99 the next must begin at 100.
    int32_t next = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].Level);
        EXPECT_EQ(levels[i].Level, int(i) + 1);
        EXPECT_EQ(levels[i].Min_Gem, next) << "no gap and no overlap";
        // Equal ends are allowed and make a level of a single gem count.
        EXPECT_GE(levels[i].Max_Gem, levels[i].Min_Gem);
        EXPECT_TRUE(Written(levels[i].Desc));
        next = levels[i].Max_Gem + 1;
    }
    EXPECT_FALSE(levels.back().Iap_Id.empty()) << "the full bank is sold";
}

TEST_F(ShippedDesignDataTest, EveryAreaHasAPassRewardForEachStageAndABonus)
{
    BattlePassManager& pass = BattlePassManager::Instance();
    // Loads the pass rewards; the error check right after it covers this call together with the
    // fixture's loading.
    pass.Init();
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    const auto areas = DataTableManager::DBLoad<AreaRow>("Area");
    ASSERT_FALSE(areas.empty());
    for (const AreaRow& area : areas) {
        for (int stage = 0; stage < BattlePassData::stagesPerArea; ++stage) {
            const PassRewardData* row = pass.GetPassRewardData(area.Idx, stage);
            ASSERT_NE(row, nullptr) << area.Idx << " " << stage;
            // The look-up takes a stage counted from 0 while the row stores it counted from 1, so
            // asking for 0 must return the row of stage 1.
            EXPECT_EQ(row->Stage, stage + 1);
            EXPECT_GT(row->Pay_Item_Count, row->Free_Item_Count) << "the paid track pays more";
            EXPECT_GT(row->Free_Item_Count, 0);
        }
        // One past the last index must find nothing, which shows that an area has no reward beyond
        // its stages.
        EXPECT_EQ(pass.GetPassRewardData(area.Idx, BattlePassData::stagesPerArea), nullptr);
        ASSERT_NE(pass.GetPassBonusRewardData(area.Idx), nullptr);
    }
}

}  // namespace
}  // namespace tov
