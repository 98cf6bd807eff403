/*
 * Checks where each reward code ends up: in the player's gems and money, the shop's save or the
 * owned costumes. BMManager turns a code and an amount into a grant, a callable that changes
 * nothing until it is run. PackageData reads a product's codes and amounts from a table row, and
 * the whole product becomes one grant in the same way.
 */
#include <gtest/gtest.h>
#include "commerce/shop/BMManager.h"
#include "commerce/shop/PackageData.h"
#include "engine/core/Log.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "progression/costume/CostumeManager.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

class RewardGrantTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The costume manager's Init reads these tables, so they are set before it runs. Costumes
        // 5 and 7 are the ones granted below.
        tables.Set("Costume", R"([{"Idx": 5, "Grade": 1, "Type": 2}, {"Idx": 7, "Grade": 1, "Type": 3}])");
        tables.Set("CostumeGrade", R"([{"Grade": 1, "Max_Level": 10, "Buff_Level": "5"}])");
        tables.Set("CostumeLevel", R"([{"Grade": 1, "Level": 1, "Profit_Add": 3}])");
        tables.Set("BuffType", "[]");
        ASSERT_TRUE(tables.Run(CostumeManager::Instance().Init()));
    }
    SaveData& save() { return DataManager::GetSaveData(); }
    ShopSaveData& shop() { return save().bmSaveData.shop; }
    TestTables tables;
    BMManager& bm = BMManager::Instance();
    GameManager& game = GameManager::Instance();
};

TEST_F(RewardGrantTest, GemsAndCoinsArePaidWhenTheGrantRunsAndEveryTimeItRuns)
{
    auto gems = bm.GetPackageItem(1, 50, "StageClear");
    EXPECT_EQ(game.gem, 0);
    gems();
    EXPECT_EQ(game.gem, 50);
    EXPECT_EQ(save().userSaveData.Gem, 50);
    gems();
    EXPECT_EQ(game.gem, 100);

    // With a rate of 2, the 100 coins are paid as 200. The save keeps the money as text.
    game.moneyRate = 2;
    bm.GetPackageItem(PackageData::PackageItem{2, 100}, "Coupon")();
    EXPECT_EQ(game.money, BigInt(200));  // times the income rate
    EXPECT_EQ(save().gameSaveData.myMoney, "200");
}

TEST_F(RewardGrantTest, BoxTicketsAndLastingRewardsGoToTheShopsSave)
{
    bm.GetPackageItem(11, 2, "ShopPurchase")();
    bm.GetPackageItem(12, 1, "ShopPurchase")();
    bm.GetPackageItem(13, 3, "ShopPurchase")();
    // A second grant adds to the tickets already held: 3 + 1 = 4.
    bm.GetPackageItem(13, 1, "ShopPurchase")();
    EXPECT_EQ(shop().basicBoxSaveData.holdCount, 2);
    EXPECT_EQ(shop().specialBoxSaveData.holdCount, 1);
    EXPECT_EQ(shop().luxuryBoxSaveData.holdCount, 4);
    EXPECT_FALSE(shop().adRemoveUser);
    bm.GetPackageItem(31, 1, "ShopPurchase")();
    EXPECT_TRUE(shop().adRemoveUser);
    EXPECT_FALSE(shop().doubleCoinUser);
    bm.GetPackageItem(32, 1, "ShopPurchase")();
    EXPECT_TRUE(shop().doubleCoinUser);
    EXPECT_EQ(game.gem, 0);
    EXPECT_TRUE(save().saveCostumeDataList.empty());
}

TEST_F(RewardGrantTest, TheCostumeCodeGrantsItsAmountAndAnyOtherCodeIsItselfTheCostume)
{
    // For code 100 the amount is the costume's Idx, so this grants costume 5. Code 7 below is
    // itself the Idx, and its amount of 3 is ignored.
    bm.GetPackageItem(100, 5, "AttendanceReward")();
    bm.GetPackageItem(7, 3, "ChallengeEvent")();  // once, whatever the amount
    const auto& owned = save().saveCostumeDataList;
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].Idx, 5);
    EXPECT_EQ(owned[0].Level, 1);
    EXPECT_EQ(owned[0].Wear, 0);
    EXPECT_EQ(owned[1].Idx, 7);
    EXPECT_EQ(CostumeManager::Instance().myCostume().size(), 2u);
    EXPECT_EQ(CostumeManager::Instance().myCostume()[1]->Type, CostumeType::Accessories);
}

TEST_F(RewardGrantTest, AProductGrantsItsEntriesInOrderAndARowThatDoesNotPairUpIsRefused)
{
    ShopData row;
    row.Idx = 3;
    row.Shop_Type = 1;
    row.Product_Name = "starter_package";
    // The two lists pair up by position: 1 with 300 gives gems, 100 with 5 gives costume 5, and 31
    // with 1 removes ads.
    row.Item_Ids = "1,100,31";
    row.Item_Amounts = "300,5,1";
    const auto product = PackageData::FromRow(row);
    ASSERT_TRUE(product.has_value());
    EXPECT_EQ(product->itemList, (std::vector<PackageData::PackageItem>{{1, 300}, {100, 5}, {31, 1}}));
    bm.GetPackageItems(*product, "ShopPurchase")();
    EXPECT_EQ(game.gem, 300);
    EXPECT_EQ(save().saveCostumeDataList.size(), 1u);
    EXPECT_TRUE(shop().adRemoveUser);

    Log::SetQuiet(true);
    // One row has two codes for one amount, one has a code that is not a number, and one has a
    // space after the amount. The last shows that a number must fill its whole entry.
    for (auto [ids, amounts] : {std::pair{"1,2", "10"}, std::pair{"1,x", "10,20"}, std::pair{"1", "10 "}}) {
        row.Item_Ids = ids;
        row.Item_Amounts = amounts;
        EXPECT_FALSE(PackageData::FromRow(row).has_value()) << ids << " / " << amounts;
    }
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace tov
