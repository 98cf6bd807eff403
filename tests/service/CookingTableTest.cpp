#include <gtest/gtest.h>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/data/BigInt.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

struct Pricing {
    int sellCoin;
    float seconds;
    int priceMultiplier;
    int timeDivisor;
};

CookingTable& MakeTable(Scene& scene, const Pricing& p)
{
    auto& table = scene.Create("table").AddComponent<CookingTable>();
    table.currentLevel = 1;
    table.currentSellCoin = p.sellCoin;
    table.craftingTime = p.seconds;
    table.SetRevenuMultiplier(p.priceMultiplier);
    table.SetSavingMultiplier(p.timeDivisor);
    return table;
}

// A dish's price follows the upgrades' multiplier, its time their divisor, and what it earns a
// second both; a row without a cooking time earns nothing instead of dividing by zero.
TEST(CookingTable, EarnsItsPriceOverItsCookingTime)
{
    Scene scene;
    struct Case {
        Pricing pricing;
        int revenue;
        float makingTime;
        double perSecond;
    };
    const Case cases[] = {
        {{100, 4, 1, 1}, 100, 4, 25},
        {{100, 4, 2, 1}, 200, 4, 50},
        {{100, 4, 2, 2}, 200, 2, 100},
        {{9, 1.5f, 1, 1}, 9, 1.5f, 6},
    };
    for (const Case& c : cases) {
        const CookingTable& table = MakeTable(scene, c.pricing);
        EXPECT_EQ(table.GetCurrentRevenue(), BigInt(c.revenue));
        EXPECT_FLOAT_EQ(table.GetCurrentMakingTime(), c.makingTime);
        EXPECT_DOUBLE_EQ(table.GetRevenuePerSecond(), c.perSecond);
    }
    Log::ClearErrors();
    EXPECT_EQ(MakeTable(scene, {100, 0, 1, 1}).GetRevenuePerSecond(), 0);
    EXPECT_EQ(Log::Errors().size(), 1u);
}

// The menu earns half of what its unlocked tables' spots could cook; a table taken away stops
// counting, and the end of the stage clears them all.
TEST(CookingTableManager, TheStageEarnsWhatItsUnlockedTablesEarn)
{
    TestTables tables;
    CookingTableManager& menu = CookingTableManager::Instance();
    EXPECT_EQ(menu.GetRevenuePerSecond(), 0);
    menu.SetOpenTable(MakeTable(tables.scene, {100, 4, 1, 1}));
    CookingTable& second = MakeTable(tables.scene, {60, 2, 1, 1});
    menu.SetOpenTable(second);
    EXPECT_EQ(menu.GetOpenTableCount(), 2);
    EXPECT_DOUBLE_EQ(menu.GetRevenuePerSecond(), (25 + 30) * 0.5);
    tables.scene.Destroy(second.gameObject());
    EXPECT_DOUBLE_EQ(menu.GetRevenuePerSecond(), 25 * 0.5);
    ASSERT_TRUE(tables.Run(menu.Over()));
    EXPECT_EQ(menu.GetOpenTableCount(), 0);
    EXPECT_EQ(menu.GetRevenuePerSecond(), 0);
}

}  // namespace
}  // namespace tov
