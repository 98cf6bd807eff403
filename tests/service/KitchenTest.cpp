// The kitchen: cooking tables levelled live and rebuilt from their saved level, the menu's pairing of
// layout tables, rows and save slots, order picking and the stage gauge.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/core/PoolManager.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "progression/costume/CostumeManager.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "service/cat/Cat.h"
#include "service/cat/HireCat.h"
#include "commerce/shop/TempIAPCat.h"
#include "engine/core/Transform.h"
#include "service/cat/CatManager.h"
#include "service/cooking/Cooking.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/cooking/Food.h"
#include "service/guest/AnimalGuest.h"
#include "service/guest/Guest.h"
#include "service/guest/GuestManager.h"
#include "support_game/GameAssets.h"
#include "support_game/TestTables.h"
#include "world/map/StageJsonData.h"
#include "foundation/util/SUtil.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/analytics/SFirebaseSystem.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

// A cat that only keeps what the kitchen hands it: the dish, and its gauge.
template <class Body>
class KitchenCatOf : public Body {
public:
    void Init() override {}
    void ValueSetting() override {}
    void SetMoveData() override {}
    void GetFood(Food& _food, StageAreaType) override { holdingFood = &_food; }
    void InteractionUISet(bool _on) override { gaugeShown = _on; }
    void UpdateInteractionUI(float _amount, Color) override { gaugeFill = _amount; }

    Ref<Food> holdingFood;
    bool gaugeShown = false;
    float gaugeFill = 0;
};
using KitchenCat = KitchenCatOf<Cat>;
using KitchenHireCat = KitchenCatOf<HireCat>;

constexpr int kArea = 2, kStage = 3;
constexpr int kTop = 30;
constexpr float kSell = 1.1f, kUpgrade = 1.15f;
// Big enough that a truncation per level is lost beside the closed form's value.
constexpr long long kBigSell = 1'000'000'000, kBigUpgrade = 4'000'000'000;

/// A dish row of the test stage.
std::string Row(int idx, int order, long long open, long long sell, long long upgrade, float time = 4,
                int weight = 100)
{
    return fmt::format(R"({{"Idx": {}, "Area": {}, "Stage": {}, "Order": {}, "Food": {}, "Open_Coin": "{}",
        "Sell_Coin": "{}", "Upgrade_Coin": "{}", "Time": {}, "Order_Probability": {}, "Car_Order_Num": 1}})",
                       idx, kArea, kStage, order, 100 + order, open, sell, upgrade, time, weight);
}

/// Both prices of the first menu at levels 1 to 9, in the test's area and in area 1.
std::string FirstFood()
{
    std::string rows;
    for (int area : {kArea, 1})
        for (int level = 1; level <= 9; ++level)
            rows += fmt::format(R"({}{{"Idx": {}, "Area": {}, "Food_Level": {}, "Sell_Coin": "{}",
                "Upgrade_Coin": "{}"}})",
                                rows.empty() ? "" : ",", level, area, level, 10 * level, 100 * level);
    return "[" + rows + "]";
}

// Stars at 10 (a spot), 20 (no spot) and 25 (a spot); the grade past the top is not counted.
constexpr const char* kGrades = R"([
    {"Idx": 1, "Grade": 0, "Level": 1, "Open": 0, "Order_Num": "100"},
    {"Idx": 2, "Grade": 1, "Level": 10, "Open": 1, "Order_Num": "0,100"},
    {"Idx": 3, "Grade": 2, "Level": 20, "Open": 0, "Order_Num": "0,0,100"},
    {"Idx": 4, "Grade": 3, "Level": 25, "Open": 1, "Order_Num": "50,50"},
    {"Idx": 5, "Grade": 4, "Level": 40, "Open": 1, "Order_Num": "100"}])";

Routine Frames(int count)
{
    for (int i = 0; i < count; ++i)
        co_await NextFrame{};
}

CookingTableJson TableRecord(float x, int spots)
{
    CookingTableJson table;
    table.position = {x, 0};
    table.stageAreaType = StageAreaType::ChefArea;
    for (int i = 0; i < spots; ++i)
        table.cookingJsonList.push_back({{float(i), 0.5f}, {0, 1}, {"spot_1", 0}, {}});
    return table;
}

class KitchenTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetQuiet(true);
        DataManager::GetSaveData() = SaveData{};
        DataManager::GetSaveData().efficientSystemSaveData.publicityIdx = -1;
        Random::Seed(7);
        SetRows({Row(1, 1, 0, 5, 20), Row(2, 2, 300, kBigSell, kBigUpgrade), Row(3, 3, 5000, 80, 320, 6)});
        tables.Set("FoodGrade", kGrades);
        tables.Set("FirstFood", FirstFood());
        std::string foods;
        for (int order = 1; order <= 5; ++order)
            foods += fmt::format(R"({}{{"Idx": {}, "Name": "food_name_1_{}", "Icon": "food_1_{}",
                "CookingType": 1, "ToolType": "pot_1", "FoodType": 1}})", order > 1 ? "," : "", 100 + order,
                                 order, order);
        tables.Set("Food", "[" + foods + "]");
        CostumeManager::Instance().InitCostumeBuff();
        StageData& stage = StageManager::Instance().currentStageData;
        stage = {};
        stage.Area = kArea;
        stage.Stage = kStage;
        stage.Max_FLevel = kTop;
        stage.Max_TNum = 3;
        stage.Food_Num = 3;
        stage.Sell_Increase = kSell;
        stage.Upgrade_Increase = kUpgrade;
        StageManager::Instance().currentAreaCount = kArea;
        StageManager::Instance().currentStageCount = kStage;
        ASSERT_TRUE(tables.Run(Menu().Init()));
        Log::ClearErrors();
    }
    void TearDown() override
    {
        Log::SetQuiet(false);
        Log::ClearErrors();
    }
    void SetRows(const std::vector<std::string>& rows)
    {
        std::string joined;
        for (const std::string& row : rows)
            joined += (joined.empty() ? "" : ",") + row;
        tables.Set("CraftingTable", "[" + joined + "]");
    }
    static CookingTableManager& Menu() { return CookingTableManager::Instance(); }
    /// Builds the stage from its layout with the given saved levels.
    void Build(std::vector<int> saved, int tableCount = 3, int spots = 3)
    {
        DataManager::GetSaveData().gameSaveData.myCraftingLevelList = std::move(saved);
        std::vector<CookingTableJson> layout;
        for (int i = 0; i < tableCount; ++i)
            layout.push_back(TableRecord(float(4 * i), spots));
        ASSERT_TRUE(tables.Run(Menu().Setting(layout)));
    }
    CookingTable& Table(size_t i) { return *Menu().GetCookingTableList().at(i); }
    static void Coins(long long amount) { GameManager::GetMoney(BigInt(amount), false); }

    /// What a table is at one level, as far as the player can tell.
    struct Snapshot {
        BigInt sell, upgrade;
        int stars = 0, spots = 0, interval = 0;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Of(const CookingTable& t)
    {
        return {t.currentSellCoin, t.currentUpgradeCoin, t.GetCurrentStar(),
                int(t.GetCurrentCookingList().size()), t.GetCurrentBonusLevelInterval()};
    }

    TestTables tables;
};

// Levelling a table live and rebuilding the stage from its saved level give the same prices, stars,
// open spots and star gauge at every level, for the first menu (low levels from "FirstFood") and for
// a later one.
TEST_F(KitchenTest, ALevelReplayedFromTheSaveEqualsTheSameLevelBoughtLive)
{
    for (size_t which : {size_t(0), size_t(1)}) {
        SCOPED_TRACE(which);
        Build({});
        std::vector<Snapshot> live;
        Coins(1'000'000'000'000'000);
        ASSERT_TRUE(Table(which).UnLock());
        Table(which).OpenBox();
        live.push_back(Of(Table(which)));
        while (Table(which).GetCurrentLevel() < kTop) {
            ASSERT_TRUE(Table(which).Upgrade());
            Table(which).OpenBox();
            live.push_back(Of(Table(which)));
        }
        EXPECT_FALSE(Table(which).Upgrade()) << "a complete table takes no more levels";
        EXPECT_EQ(live.back().stars, 3);
        EXPECT_EQ(live.back().spots, 3);
        for (int level = 1; level <= kTop; ++level) {
            std::vector<int> saved(3, 0);
            saved[which] = level;
            Build(saved);
            EXPECT_EQ(Of(Table(which)), live[size_t(level - 1)]) << "level " << level;
        }
    }
}

// The prices follow their closed form: the sell price grows by the stage's factor a level and by
// twice it on a star level, the upgrade price by its factor every level; the first menu takes both
// from "FirstFood" up to level 9 and grows from there.
TEST_F(KitchenTest, PricesFollowTheirClosedForm)
{
    const double s = double(kSell), twice = double(kSell + kSell), u = double(kUpgrade);
    auto starsUpTo = [](int level) { return (level >= 10) + (level >= 20) + (level >= 25); };
    for (int level = 1; level <= kTop; ++level) {
        SCOPED_TRACE(level);
        Build({level, level, 0});
        const int stars = starsUpTo(level);
        const double sell = double(kBigSell) * std::pow(s, level - 1 - stars) * std::pow(twice, stars);
        const double upgrade = double(kBigUpgrade) * std::pow(u, level - 1);
        EXPECT_NEAR(SUtil::Divide(Table(1).currentSellCoin, sell), 1, 1e-6);
        EXPECT_NEAR(SUtil::Divide(Table(1).currentUpgradeCoin, upgrade), 1, 1e-6);
        if (level == 1) {
            EXPECT_EQ(Table(0).currentSellCoin, BigInt(5)) << "level 1 is the row's own";
            EXPECT_EQ(Table(0).currentUpgradeCoin, BigInt(20));
        } else if (level <= 9) {
            EXPECT_EQ(Table(0).currentSellCoin, BigInt(10 * level));
            EXPECT_EQ(Table(0).currentUpgradeCoin, BigInt(100 * level));
            EXPECT_EQ(Table(0).GetCurrentStar(), 0) << "no star below level 10 for the first menu";
        } else {
            const int later = starsUpTo(level);
            const double firstSell = 90 * std::pow(s, level - 9 - later) * std::pow(twice, later);
            EXPECT_NEAR(SUtil::Divide(Table(0).currentSellCoin, firstSell), 1, 0.05);
            EXPECT_NEAR(SUtil::Divide(Table(0).currentUpgradeCoin, 900 * std::pow(u, level - 9)), 1, 0.05);
        }
    }
}

// A star level below 10 passes the first menu by, bought or replayed: no star, no spot, and its
// star gauge goes on counting; a later dish earns the star and its spot there.
TEST_F(KitchenTest, TheFirstMenuEarnsNoStarBelowLevelTen)
{
    tables.Set("FoodGrade", R"([
        {"Idx": 1, "Grade": 0, "Level": 1, "Open": 0, "Order_Num": "100"},
        {"Idx": 2, "Grade": 1, "Level": 5, "Open": 1, "Order_Num": "100"},
        {"Idx": 3, "Grade": 2, "Level": 12, "Open": 1, "Order_Num": "100"}])");
    ASSERT_TRUE(tables.Run(Menu().Init()));
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "bought" : "replayed");
        if (live) {
            Build({});
            Coins(1'000'000'000'000);
            for (size_t i : {size_t(0), size_t(1)}) {
                ASSERT_TRUE(Table(i).UnLock());
                while (Table(i).GetCurrentLevel() < 6)
                    ASSERT_TRUE(Table(i).Upgrade());
                Table(i).OpenBox();
            }
        } else {
            Build({6, 6, 0});
        }
        EXPECT_EQ(Table(0).GetCurrentStar(), 0);
        EXPECT_EQ(Table(0).GetCurrentCookingList().size(), 1u);
        EXPECT_EQ(Table(0).GetCurrentBonusLevelInterval(), 6);
        EXPECT_EQ(Table(1).GetCurrentStar(), 1);
        EXPECT_EQ(Table(1).GetCurrentCookingList().size(), 2u);
        EXPECT_EQ(Table(1).GetCurrentBonusLevelInterval(), 1);
    }
}

// Without coins nothing changes; an unlocked table earns at once, but its first spot (and, for a
// later dish, its place on the menu) waits for the box; two stars bought before the tap wait too,
// and one tap opens both in the order earned.
TEST_F(KitchenTest, SpotsWaitForTheirBoxAndOneTapOpensThemAll)
{
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    // The menu's start-up made an empty pool manager; this one holds the boxes.
    tables.scene.Destroy(PoolManager::Instance().gameObject());
    GameObject& pools = tables.scene.Create("PoolManager");
    pools.SetActive(false);
    auto& manager = pools.AddComponent<PoolManager>();
    const Template* box = Template::Load("templates/world/CookingBox");
    ASSERT_NE(box, nullptr);
    manager.templates.push_back(PoolTemplate::FromAsset(*box, tables.scene));
    pools.SetActive(true);
    ASSERT_TRUE(tables.Run(Menu().Init()));
    Build({});
    // The first menu ignores taps until the stage's first order, and then shows its upgrade arrow.
    CookingTable& first = Table(0);
    ASSERT_TRUE(first.upgradeIconObject);
    auto* arrow = first.upgradeIconObject->GetComponent<SpriteRenderer>();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->enabled());
    first.Interact();
    EXPECT_EQ(Menu().GetCurrentCookingTable(), nullptr);
    Menu().SetFirstOrder(true);
    EXPECT_TRUE(arrow->enabled());
    first.Interact();
    EXPECT_EQ(Menu().GetCurrentCookingTable(), &first);
    // The panel grows for a quarter of a second; a tap then closes it.
    tables.Run(Frames(20), 21);
    first.Interact();
    EXPECT_EQ(Menu().GetCurrentCookingTable(), nullptr);
    CookingTable& second = Table(1);
    EXPECT_FALSE(second.UnLock());
    EXPECT_EQ(second.GetCurrentLevel(), 0);
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myCraftingLevelList, (std::vector<int>{0, 0, 0}));
    Coins(1'000'000'000'000'000);
    ASSERT_TRUE(second.UnLock());
    EXPECT_EQ(Menu().GetOpenTableCount(), 1);
    EXPECT_GT(Menu().GetRevenuePerSecond(), 0);
    EXPECT_EQ(Menu().GetCanOrderTableList().size(), 1u) << "only the first menu, until the box is tapped";
    EXPECT_FALSE(second.CheckCooking());
    while (second.GetCurrentLevel() < 25)
        ASSERT_TRUE(second.Upgrade());
    EXPECT_EQ(second.PendingOpenings(), 3u);
    second.OpenBox();
    EXPECT_EQ(second.PendingOpenings(), 0u);
    EXPECT_EQ(second.GetCurrentCookingList().size(), 3u);
    EXPECT_EQ(Menu().GetCanOrderTableList().size(), 2u);
    EXPECT_FALSE(second.CheckCooking()) << "a spot opened by its box waits before its first job";
    tables.Run(Frames(40), 41);
    EXPECT_TRUE(second.CheckCooking()) << "half a second after the tap the spots take jobs";
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myCraftingLevelList, (std::vector<int>{0, 25, 0}));
}

// A stage whose layout tables, rows and save slots disagree pairs as many as it has of all three;
// the saved levels are cut or padded to the stage's dishes and held to its top level.
TEST_F(KitchenTest, LayoutRowsAndSaveSlotsThatDisagreePairTheFewest)
{
    struct Case {
        int layoutTables;
        int rows;
        std::vector<int> saved;
        size_t paired;
        std::vector<int> levels;  // the tables' levels after set-up
        std::vector<int> slots;   // the save's slots after set-up
    };
    const Case cases[] = {
        {3, 3, {}, 3, {0, 0, 0}, {0, 0, 0}},
        {2, 3, {4, 5, 6}, 2, {4, 5}, {4, 5, 6}},
        {4, 3, {1}, 3, {1, 0, 0}, {1, 0, 0}},
        {3, 2, {2, 3, 9, 9, 9}, 2, {2, 3}, {2, 3, 9}},
        {3, 3, {99, -4, 7}, 3, {kTop, 0, 7}, {kTop, 0, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} tables, {} rows", c.layoutTables, c.rows));
        std::vector<std::string> rows
            = {Row(1, 1, 0, 5, 20), Row(2, 2, 300, 40, 80), Row(3, 3, 5000, 80, 320)};
        rows.resize(size_t(c.rows));
        SetRows(rows);
        ASSERT_TRUE(tables.Run(Menu().Init()));
        Build(c.saved, c.layoutTables);
        ASSERT_EQ(Menu().GetCookingTableList().size(), c.paired);
        std::vector<int> levels;
        for (size_t i = 0; i < c.paired; ++i)
            levels.push_back(Table(i).GetCurrentLevel());
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myCraftingLevelList, c.slots);
        EXPECT_EQ(Menu().totalCraftingLevel, kTop * int(c.paired));
    }
}

// A dish's count per order line comes from its star grade's weights; a grade that is missing or
// has no weight to draw from still orders one dish, since a line of none would never be served.
TEST_F(KitchenTest, AnOrderLineHasAtLeastOneDish)
{
    struct Case {
        const char* grades;
        int level;
        int dishes;
        bool error;
    };
    const Case cases[] = {
        {kGrades, 1, 1, false},
        {kGrades, 10, 2, false},
        {kGrades, 20, 3, false},
        {R"([{"Idx": 1, "Grade": 0, "Level": 1, "Open": 0, "Order_Num": "0,0"}])", 1, 1, true},
        {R"([{"Idx": 1, "Grade": 0, "Level": 1, "Open": 0, "Order_Num": "many"}])", 1, 1, true},
        {R"([{"Idx": 1, "Grade": 3, "Level": 1, "Open": 0, "Order_Num": "100"}])", 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grades);
        tables.Set("FoodGrade", c.grades);
        ASSERT_TRUE(tables.Run(Menu().Init()));
        Build({0, c.level, 0});
        Log::ClearErrors();
        for (int draw = 0; draw < 5; ++draw)
            EXPECT_EQ(Table(1).GetFoodCount(), c.dishes);
        EXPECT_EQ(!Log::Errors().empty(), c.error);
    }
}

// A row without a cooking time, or an upgrade factor of 0, would give a time or a revenue that is
// no number: the revenue counts as 0, the dish is made at once, and a 0 factor is left out.
TEST_F(KitchenTest, NoCookingTimeOrZeroFactorGivesNoEndlessTime)
{
    SetRows({Row(1, 1, 0, 5, 20, 0), Row(2, 2, 300, 40, 80, 4), Row(3, 3, 5000, 80, 320, 6)});
    ASSERT_TRUE(tables.Run(Menu().Init()));
    Build({3, 3, 0});
    KitchenCat& cat = tables.scene.Create("cat").AddComponent<KitchenCat>();
    EXPECT_EQ(Table(0).GetRevenuePerSecond(), 0);
    EXPECT_EQ(Table(0).CookingSeconds(cat), 0);
    EXPECT_DOUBLE_EQ(Menu().GetRevenuePerSecond(), Table(1).GetRevenuePerSecond() * 0.5);
    Table(1).SetSavingMultiplier(0);
    Table(1).SetRevenuMultiplier(0);
    EXPECT_EQ(Table(1).craftingTime_PantrelValue, 1);
    EXPECT_EQ(Table(1).sellCoin_PantrelValue, 1);
    EXPECT_FLOAT_EQ(Table(1).CookingSeconds(cat), 4);
    cat.makingSpeed = 0;
    EXPECT_EQ(Table(1).CookingSeconds(cat), 0);
    EXPECT_TRUE(std::isfinite(Menu().GetRevenuePerSecond()));
    // A price past what a double holds earns nothing a second, rather than an endless amount.
    std::string huge = Row(3, 3, 5000, 80, 320, 6);
    huge.replace(huge.find(R"("Sell_Coin": "80")"), 17, R"("Sell_Coin": "1)" + std::string(400, '0') + "\"");
    SetRows({Row(1, 1, 0, 5, 20), Row(2, 2, 300, 40, 80, 4), huge});
    ASSERT_TRUE(tables.Run(Menu().Init()));
    Build({0, 1, 1});
    EXPECT_EQ(Table(2).GetRevenuePerSecond(), 0);
    EXPECT_DOUBLE_EQ(Menu().GetRevenuePerSecond(), Table(1).GetRevenuePerSecond() * 0.5);
}

// Content the start-up check would have named still builds and cooks: a first menu without its
// "FirstFood" row at a level steps that level's prices as any other table does, and a dish whose
// tool, cooking look and effect are missing is cooked at a plain spot without an effect.
TEST_F(KitchenTest, MissingRowsToolsAndEffectsFallBackSafely)
{
    const bool assets = PrepareGameAssets();
    std::string firsts;
    for (int level = 1; level <= 9; ++level)
        if (level != 5)
            firsts += fmt::format(R"({}{{"Idx": {}, "Area": {}, "Food_Level": {}, "Sell_Coin": "{}",
                "Upgrade_Coin": "{}"}})", firsts.empty() ? "" : ",", level, kArea, level, 10 * level,
                                  100 * level);
    tables.Set("FirstFood", "[" + firsts + "]");
    // Dish 102 names no tool; dish 103 a packaged tool, but a look past its list; both an effect
    // past the spots' effects.
    tables.Set("Food", R"([
        {"Idx": 101, "Name": "food_name_1_1", "Icon": "food_1_1", "CookingType": 1, "ToolType": "pot_1", "FoodType": 1},
        {"Idx": 102, "Name": "food_name_1_2", "Icon": "food_1_2", "CookingType": 7, "ToolType": "no_tool", "FoodType": 1},
        {"Idx": 103, "Name": "food_name_1_3", "Icon": "food_1_3", "CookingType": -1, "ToolType": "pot_1", "FoodType": 9}])");
    ASSERT_TRUE(tables.Run(Menu().Init()));
    Build({5, 1, 1});
    EXPECT_EQ(Table(0).currentSellCoin, SUtil::Multiply(BigInt(40), double(kSell)));
    EXPECT_EQ(Table(0).currentUpgradeCoin, SUtil::Multiply(BigInt(400), double(kUpgrade)));
    Build({6, 1, 1});
    EXPECT_EQ(Table(0).currentSellCoin, BigInt(60)) << "the next level has its row again";
    EXPECT_FALSE(Log::Errors().empty());

    KitchenCat& cat = tables.scene.Create("cat").AddComponent<KitchenCat>();
    cat.makingSpeed = 1;
    for (size_t which : {size_t(1), size_t(2)}) {
        SCOPED_TRACE(which);
        Cooking* spot = Table(which).GetCooking();
        ASSERT_NE(spot, nullptr);
        EXPECT_FALSE(spot->cookingFx);
        if (which == 1)
            EXPECT_EQ(spot->toolSO, nullptr);
        else if (assets)
            EXPECT_EQ(spot->cookingToolSprite_Cook, spot->cookingToolSprite_Wait) << "the idle look stands in";
        cat.holdingFood = nullptr;
        spot->isCooking = true;
        spot->Cook(cat);
        tables.Run(Frames(400), 400);
        EXPECT_TRUE(cat.holdingFood) << "the dish is still made";
        EXPECT_FALSE(spot->isCooking);
    }
}

// The gauge is the tables' levels over their top levels: 0 on a fresh stage, and full, opening the
// way on, only when every table is complete.
TEST_F(KitchenTest, TheStageGaugeFillsWithTheTableLevels)
{
    Build({});
    EXPECT_EQ(Menu().GetGameGaugeValue(), 0);
    EXPECT_EQ(Menu().GetRevenuePerSecond(), 0);
    Coins(1'000'000'000'000'000);
    ASSERT_TRUE(Table(0).UnLock());
    EXPECT_FLOAT_EQ(Menu().GetGameGaugeValue(), 1.f / (3 * kTop));
    Build({kTop, kTop, kTop - 1});
    EXPECT_FALSE(Menu().IsStageComplete());
    ASSERT_TRUE(Table(2).Upgrade());
    EXPECT_EQ(Menu().GetGameGaugeValue(), 1);
    EXPECT_TRUE(Menu().IsStageComplete());
}

// The tool is seen from where its cook stands: from the side at (-1, 0) and (1, 0), mirrored on the
// side the tool's `left` names, from behind at (0, 1), and from the front anywhere else.
TEST(CookingTool, IsSeenFromTheCooksSide)
{
    struct Case {
        glm::vec3 cook;
        bool left;
        const char* sprite;
        bool mirrored;
    };
    const Case cases[] = {
        {{-1, 0, 0}, true, "side", true},  {{-1, 0, 0}, false, "side", false},
        {{1, 0, 0}, false, "side", true},  {{1, 0, 0}, true, "side", false},
        {{0, 1, 0}, true, "back", false},  {{0, -1, 0}, false, "front", false},
        {{0.5f, 0.5f, 0}, false, "front", false}, {{-1.001f, 0, 0}, true, "front", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("cook at ({}, {}), left {}", c.cook.x, c.cook.y, c.left));
        const ToolSprite tool{"front", "back", "side", c.left};
        EXPECT_EQ(tool.GetSprite(c.cook), c.sprite);
        EXPECT_EQ(tool.Mirrored(c.cook), c.mirrored);
    }
    CookingToolSO pot{"pot", {}, {{{"f1", "b1", "s1", false}}, {{"f2", "b2", "s2", false}}}};
    ASSERT_NE(pot.Making(2), nullptr);
    EXPECT_EQ(pot.Making(2)->GetSprite({0, 1, 0}), "b2");
    EXPECT_EQ(pot.Making(0), nullptr);
    EXPECT_EQ(pot.Making(3), nullptr) << "a dish type past the tool's looks has none";
}

/// Keeps the kitchen's analytics events as "name key=value ...", without the player's id and device.
struct TableEvents : IAnalytics {
    std::vector<std::string> lines;
    bool Send(std::string_view, std::string_view name, const std::vector<AnalyticsParam>& params) override
    {
        if (!name.starts_with("CraftingTable"))
            return true;
        std::string line(name);
        for (const AnalyticsParam& p : params)
            if (p.name != "Id" && p.name != "device")
                line += " " + p.name + "=" + std::get<std::string>(p.value);
        lines.push_back(line);
        return true;
    }
};

// An unlock reports the stage, the row and how many tables are open with it; reaching the top
// level reports once. A purchase without the coins, and a stage rebuilt from the save, report
// nothing.
TEST_F(KitchenTest, UnlockingAndCompletingATableAreReportedOnce)
{
    TableEvents events;
    SFirebaseSystem::ResetForTests();
    Global::OverrideProjectSetting("isEventLogEnabled", true);
    Platform::Get().analytics = &events;
    SFirebaseSystem::Init();
    Build({});
    EXPECT_FALSE(Table(2).UnLock());
    Coins(1'000'000'000'000'000);
    ASSERT_TRUE(Table(2).UnLock());
    ASSERT_TRUE(Table(1).UnLock());
    while (Table(1).GetCurrentLevel() < kTop)
        ASSERT_TRUE(Table(1).Upgrade());
    EXPECT_FALSE(Table(1).Upgrade());
    Build({0, kTop, 1});
    const std::vector<std::string> expected{
        "CraftingTableOpen CraftingTableOpen_Stage=2 CraftingTableOpen_Level=3 CraftingTableOpen_IDX=3 "
        "CraftingTableOpen_Count=1",
        "CraftingTableOpen CraftingTableOpen_Stage=2 CraftingTableOpen_Level=3 CraftingTableOpen_IDX=2 "
        "CraftingTableOpen_Count=2",
        "CraftingTableCompleted CraftingTableCompleted_Stage=2 CraftingTableCompleted_Level=3 "
        "CraftingTableCompleted_IDX=2 CraftingTableCompleted_Count=2"};
    EXPECT_EQ(events.lines, expected);
    Global::OverrideProjectSetting("isEventLogEnabled", false);
    Platform::Get().analytics = nullptr;
    SFirebaseSystem::ResetForTests();
}

/// A guest that still waits for `owed` dishes of a table.
Guest& Waiting(Scene& scene, CookingTable& table, int owed)
{
    struct Waiter : Guest {
        void SetMoveData() override {}
    };
    Guest& guest = scene.Create("guest").AddComponent<Waiter>();
    guest.myOrderList.push_back({&table, owed, 0, 0});
    return guest;
}

// Lines are drawn by weight without repeating a dish; a dish that more than 0.65 of the room's
// guests still wait for is left out, unless it is promoted; a line is never without a table, and
// with nothing orderable the order is empty.
TEST_F(KitchenTest, OrdersAreDrawnFromTheOrderableTables)
{
    tables.Set("Define", R"([{"Key": "PROMOTION_MENU_RATE", "Value": "50"}])");
    ASSERT_TRUE(tables.Run(Global::Init()));
    Build({});
    Coins(1'000'000'000'000'000);
    EXPECT_EQ(Menu().GetOrderTable(0, {}).size(), 0u);
    // The first menu is orderable while still locked, and alone.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Menu().GetOrderTable(1, {})[0].CookingInfo.get(), &Table(0));
    ASSERT_TRUE(Table(1).UnLock());
    ASSERT_EQ(Menu().GetCanOrderTableList().size(), 2u);
    GuestManager::Instance().totalGuestCount = 10;
    struct Case {
        int owedLines;
        int promoted;
        bool firstOffered;
    };
    for (const Case c : {Case{7, -1, false}, Case{6, -1, true}, Case{7, 101, true}}) {
        SCOPED_TRACE(fmt::format("{} lines owed, promoted {}", c.owedLines, c.promoted));
        DataManager::GetSaveData().efficientSystemSaveData.publicityIdx = c.promoted;
        std::vector<Guest*> room;
        for (int i = 0; i < c.owedLines; ++i)
            room.push_back(&Waiting(tables.scene, Table(0), 1));
        bool offered = false;
        for (int i = 0; i < 200; ++i) {
            const std::vector<Order> lines = Menu().GetOrderTable(1, room);
            ASSERT_EQ(lines.size(), 1u);
            ASSERT_TRUE(lines[0].CookingInfo);
            EXPECT_GE(lines[0].OrderCount, 1);
            offered = offered || lines[0].CookingInfo.get() == &Table(0);
        }
        EXPECT_EQ(offered, c.firstOffered);
    }
    // A car's order of three from two tables: no dish twice, and the third line still has a table.
    DataManager::GetSaveData().efficientSystemSaveData.publicityIdx = -1;
    const std::vector<Order> car = Menu().GetOrderTable(3, {});
    ASSERT_EQ(car.size(), 3u);
    EXPECT_NE(car[0].CookingInfo.get(), car[1].CookingInfo.get());
    EXPECT_TRUE(car[2].CookingInfo);
}

// A cat cooks for the table's time over the upgrade divisor, its own speed and its costumes' speed,
// with its gauge filling; an instant cook makes the dish in the very frame it starts. The dish is
// priced by the table and the cat's factors and goes to the cat; a perfect one costs double.
TEST_F(KitchenTest, ACatCooksForTheTimeItsSpeedsLeaveAndIsHandedThePricedDish)
{
    tables.Set("Define", R"([{"Key": "PERFECT_FOOD_RATE", "Value": "2"}])");
    ASSERT_TRUE(tables.Run(Global::Init()));
    SetRows({Row(1, 1, 0, 5, 20), Row(2, 2, 300, 1000, 80, 6), Row(3, 3, 5000, 80, 320, 6)});
    ASSERT_TRUE(tables.Run(Menu().Init()));
    Build({0, 1, 0});
    CookingTable& table = Table(1);
    table.SetSavingMultiplier(2);
    CostumeManager::Instance().makingSpeed_Costume = 1.5f;
    KitchenCat& cat = tables.scene.Create("cat").AddComponent<KitchenCat>();
    cat.areaType = StageAreaType::PartTimeArea;
    cat.makingSpeed = 2;
    cat.profitability = 1.5f;
    EXPECT_FLOAT_EQ(table.CookingSeconds(cat), 1);

    Cooking* spot = table.GetCooking();
    ASSERT_NE(spot, nullptr);
    spot->isCooking = true;  // the dispatcher's reservation
    EXPECT_FALSE(table.CheckCooking());
    spot->Cook(cat);
    tables.Run(Frames(50), 50);
    EXPECT_FALSE(cat.holdingFood) << "still cooking after 50 of 60 frames";
    EXPECT_TRUE(cat.gaugeShown);
    EXPECT_NEAR(cat.gaugeFill, 50 / 60.f, 0.02f);
    tables.Run(Frames(12), 12);
    ASSERT_TRUE(cat.holdingFood);
    EXPECT_EQ(cat.holdingFood->price, BigInt(1500));
    EXPECT_FALSE(spot->isCooking);
    EXPECT_EQ(cat.holdingFood->foodData.Idx, 102);

    // The hired cat's bonus counts only while the hire runs.
    KitchenHireCat& hired = tables.scene.Create("hired").AddComponent<KitchenHireCat>();
    hired.profitValue = 3;
    CatManager::Instance().hireCat = &hired;
    table.CreateFood(hired);
    ASSERT_TRUE(hired.holdingFood);
    EXPECT_EQ(hired.holdingFood->price, BigInt(1000));

    cat.holdingFood = nullptr;
    cat.immediateCook = 1;
    spot->isCooking = true;
    spot->Cook(cat);
    EXPECT_TRUE(cat.holdingFood) << "an instant cook makes the dish in the same frame";
    EXPECT_FALSE(spot->isCooking);

    Food& perfect = tables.scene.Create("dish").AddComponent<Food>();
    perfect.SetFood(BigInt(1234), true);
    EXPECT_EQ(perfect.price, BigInt(2468));
    perfect.SetFood(BigInt(1234), false);
    EXPECT_EQ(perfect.price, BigInt(1234));
}

// The game's first dish, on area 1 stage 1, is lifted to what the first menu's first five levels
// cost while the player holds less; the flag is set either way, so it happens once.
TEST_F(KitchenTest, TheFirstDishOfTheGamePaysForTheFirstLevels)
{
    SetRows({Row(1, 1, 0, 5, 20), Row(2, 2, 300, 1000, 80, 6), Row(3, 3, 5000, 80, 320, 6)});
    ASSERT_TRUE(tables.Run(Menu().Init()));
    Build({0, 1, 0});
    StageManager& stages = StageManager::Instance();
    stages.currentStageData.Area = 1;
    stages.currentAreaCount = 1;
    stages.currentStageCount = 1;
    constexpr int kFirstFiveLevels = 100 + 200 + 300 + 400 + 500;
    struct Case {
        long long coins;
        bool alreadyLifted;
        int price;
    };
    for (const Case c : {Case{0, false, kFirstFiveLevels}, Case{0, true, 1000}, Case{2000, false, 1000}}) {
        SCOPED_TRACE(fmt::format("{} coins, lifted before: {}", c.coins, c.alreadyLifted));
        TutorialSaveData& tutorial = DataManager::GetSaveData().tutorialSaveData;
        tutorial.stage1LotsCoin = c.alreadyLifted;
        GameManager::UseMoney(GameManager::GetMoneyAmount());
        Coins(c.coins);
        KitchenCat& cat = tables.scene.Create("cat").AddComponent<KitchenCat>();
        Table(1).CreateFood(cat);
        ASSERT_TRUE(cat.holdingFood);
        EXPECT_EQ(cat.holdingFood->price, BigInt(c.price));
        EXPECT_TRUE(tutorial.stage1LotsCoin);
    }
}

// Each spot carries one effect of every cooking kind; a dish cooks with the effect of its own kind
// alone, which stops and is cleared when the dish is done.
TEST_F(KitchenTest, ASpotCookingADishPlaysTheEffectOfItsKind)
{
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    std::string foods;
    for (int order = 1; order <= 3; ++order)
        foods += fmt::format(R"({}{{"Idx": {}, "Name": "food_name_1_{}", "Icon": "food_1_{}",
            "CookingType": {}, "ToolType": "pot_1", "FoodType": 1}})", order > 1 ? "," : "", 100 + order,
                             order, order, order - 1);
    tables.Set("Food", "[" + foods + "]");
    ASSERT_TRUE(tables.Run(Menu().Init()));
    Build({1, 1, 1});
    KitchenCat& cat = tables.scene.Create("cat").AddComponent<KitchenCat>();
    cat.areaType = StageAreaType::ChefArea;
    cat.makingSpeed = 1;
    for (size_t kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        Cooking* spot = Table(kind).GetCooking();
        ASSERT_NE(spot, nullptr);
        ASSERT_EQ(spot->cookingFxList.size(), 3u);
        for (const Ref<ParticleSystem>& fx : spot->cookingFxList)
            ASSERT_TRUE(fx) << "every kind's effect is made with the spot";
        EXPECT_EQ(spot->cookingFx.get(), spot->cookingFxList[kind].get());
        spot->isCooking = true;
        spot->Cook(cat);
        tables.Run(Frames(3), 3);
        for (size_t other = 0; other < 3; ++other)
            EXPECT_EQ(spot->cookingFxList[other]->IsPlaying(), other == kind) << other;
        cat.holdingFood = nullptr;
        tables.Run(Frames(600), 600);
        ASSERT_TRUE(cat.holdingFood) << "the dish is done";
        EXPECT_FALSE(spot->cookingFx->IsPlaying());
        EXPECT_EQ(spot->cookingFx->ParticleCount(), 0);
    }
}

// On stage 1-1 the first two animal guests placed while the menu's first table is locked walk 2.5
// times as fast, whatever other table has opened; the third walks at the plain speed, and so does
// every guest once the first table has its first level, or on any other stage.
TEST_F(KitchenTest, TheFirstGuestsOfTheFirstStageHurryWhileItsFirstTableIsLocked)
{
    struct Case {
        const char* what;
        int area, stage;
        std::vector<int> saved;
        int hurried;
    };
    const Case cases[] = {
        {"first table locked, another open", 1, 1, {0, 1, 0}, 2},
        {"every table locked", 1, 1, {}, 2},
        {"first table open", 1, 1, {1, 0, 0}, 0},
        {"another stage", 1, 2, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.saved);
        StageManager::Instance().currentAreaCount = c.area;
        StageManager::Instance().currentStageCount = c.stage;
        AnimalGuest::speedUpCount = 0;
        auto& guest = tables.scene.Create("guest").AddComponent<AnimalGuest>();
        int hurried = 0;
        for (int placed = 0; placed < 3; ++placed) {
            const int before = AnimalGuest::speedUpCount;
            guest.SetMoveData();
            hurried += AnimalGuest::speedUpCount - before;
        }
        EXPECT_EQ(hurried, c.hurried);
    }
    AnimalGuest::speedUpCount = 0;
}

// The staff offer's cat waits hidden until the stage's tables add up to level 15, then stands on
// its spot with the spot's marker shown; it never comes while staff cat 3 is owned or where the
// stage has no spot for it, and it leaves once staff cat 3 is granted.
TEST_F(KitchenTest, TheOfferCatComesAtLevelFifteenUnlessStaffThreeIsOwnedOrThereIsNoSpot)
{
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    tables.Set("Character", "[]");
    ASSERT_TRUE(tables.Run(Menu().Init()));
    CatManager& cats = CatManager::Instance();
    ASSERT_TRUE(tables.Run(cats.Init()));
    ASSERT_TRUE(cats.tempIAPCat);
    GameObject& offerCat = cats.tempIAPCat->gameObject();
    Transform& spot = tables.scene.Create("TempIapPoint").transform();
    spot.SetPosition({-2.5f, 5.5f, 0});
    struct Case {
        const char* name;
        bool ownsStaffThree;
        bool withSpot;
        bool comes;
    };
    const Case cases[] = {
        {"comes", false, true, true}, {"staff 3 owned", true, true, false}, {"no spot", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatSaveData& staff = DataManager::GetSaveData().catSaveData;
        staff = {};
        if (c.ownsStaffThree) {
            staff.staffList.push_back({StaffData::StaffType::Sorting, StaffData::StaffType::None, 3});
            staff.staffIdxList = {3};
        }
        Build({5, 5, 4});
        ASSERT_TRUE(tables.Run(cats.Setting({}, {}, {}, {}, nullptr, c.withSpot ? &spot : nullptr, nullptr)));
        tables.Run(Frames(5), 5);
        EXPECT_FALSE(offerCat.activeSelf()) << "14 levels are not enough";
        Coins(1'000'000'000'000);
        ASSERT_TRUE(Table(2).Upgrade());
        tables.Run(Frames(2), 2);
        EXPECT_EQ(offerCat.activeSelf(), c.comes);
        if (c.comes) {
            EXPECT_EQ(offerCat.transform().position(), spot.position());
            cats.GetStaffCat(3);
            EXPECT_FALSE(offerCat.activeSelf()) << "the staff cat it sold is owned now";
        }
        cats.Clear();
    }
}

}  // namespace
}  // namespace tov
