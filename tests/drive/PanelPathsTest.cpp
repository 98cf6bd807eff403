// A cooking table's panel stands in the world: `ui` lists its controls where the camera shows them
// and says whether a tap there reaches them, and a tap or a hold by such a path presses them.
#include <gtest/gtest.h>
#include <string>
#include "drive/DriveTest.h"
#include "foundation/game/GameManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

class PanelPathsTest : public DriveTest {
protected:
    Json Item(const std::string& path)
    {
        const Json listing = Drive("ui");
        for (const Json& item : listing["items"])
            if (item["path"] == path)
                return item;
        return nullptr;
    }
    static CookingTable& Table(size_t i) { return *CookingTableManager::Instance().GetCookingTableList().at(i); }
};

TEST_F(PanelPathsTest, ThePanelsButtonsAreListedWhereTheyShowAndTakeTapsAndHolds)
{
    Drive("tap map/CookingTable[1]");
    Drive("wait 0.5");
    const Json unlock = Item("CookingUI[1]/unlockButton");
    ASSERT_FALSE(unlock.is_null());
    EXPECT_FALSE(unlock["enabled"].get<bool>()) << "the start's coins do not pay for it";
    const Json table = Item("map/CookingTable[1]");
    ASSERT_FALSE(table.is_null());
    const double buttonBottom = unlock["rect"][1].get<double>() + unlock["rect"][3].get<double>();
    EXPECT_LT(buttonBottom, table["rect"][1].get<double>() + table["rect"][3].get<double>())
        << "the panel stands over its table, on the screen";
    EXPECT_GT(unlock["rect"][1].get<double>(), 0);

    GameManager::GetMoney(BigInt(1'000'000'000), false);
    Drive("wait 0.1");
    EXPECT_TRUE(Item("CookingUI[1]/unlockButton")["enabled"].get<bool>());
    Drive("tap CookingUI[1]/unlockButton");
    EXPECT_EQ(Table(1).GetCurrentLevel(), 1);

    Drive("wait 0.5");
    Drive("tap map/CookingTable[1]");
    Drive("wait 0.5");
    EXPECT_TRUE(Item("CookingUI[1]/upgradeButton")["enabled"].get<bool>());
    Drive("hold CookingUI[1]/upgradeButton 1");
    EXPECT_GT(Table(1).GetCurrentLevel(), 5) << "the hold repeated the level-up";
}

}  // namespace
}  // namespace tov
