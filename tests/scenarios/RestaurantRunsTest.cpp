#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include "engine/core/Log.h"
#include "foundation/game/GameManager.h"
#include "service/cat/CatManager.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTableManager.h"
#include "service/guest/Guest.h"
#include "service/guest/GuestManager.h"
#include "service/order/OrderManager.h"
#include "service/serving/ServingTable.h"
#include "support_game/GameRunTest.h"

namespace tov {
namespace {

/// The real game left to itself on a shipped stage of area 1, its first dish unlocked: the cats take
/// the orders, cook, carry and serve, and the guests pay and leave.
class RestaurantRunsTest : public GameRunTest {
protected:
    void StartOn(int stage)
    {
        std::filesystem::create_directories(dataDir / "SaveData");
        std::ofstream(dataDir / "SaveData/NolvarGames_SaveData.json")
            << R"({"gameSaveData": {"Area": 1, "Stage": )" << stage << R"(, "myCraftingLevelList": [1]}})";
        Start();
    }
    /// Plays for `seconds`, counting the guests that left with every dish paid for.
    int RunCountingServed(float seconds)
    {
        std::set<Guest*> inside;
        int served = 0;
        for (float t = 0; t < seconds; t += kFrame) {
            app->RunFrame(kFrame, false);
            std::set<Guest*> now;
            for (const Ref<Guest>& guest : GuestManager::Instance().guestList)
                if (guest)
                    now.insert(guest.get());
            for (Guest* guest : inside)
                if (!now.contains(guest) && guest->IsServed())
                    ++served;
            inside = std::move(now);
            // Cars are served one at a time: every dish on its way from the pass is for the same car.
            std::set<Guest*> carriedFor;
            for (const Ref<Cat>& cat : CatManager::Instance().catTotalList)
                if (cat && cat->areaType == StageAreaType::PartTimeArea && cat->myFood && cat->myGuest)
                    carriedFor.insert(cat->myGuest.get());
            if (GuestManager::Instance().driveThru)
                EXPECT_LE(carriedFor.size(), 1u);
        }
        return served;
    }
};

// Stage 1-1 (cooks carry their dishes), 1-3 (the pass between kitchen and floor) and 1-7 (the
// drive-through, whose one cook walks the long kitchen): a few game minutes bring coins and a stream
// of served guests, every one of them back in the pool or on its way, no guest left waiting for a dish
// that nobody cooks, no error.
TEST_F(RestaurantRunsTest, AStageLeftToItselfServesItsGuestsAndEarns)
{
    struct Case {
        int stage;
        float seconds;
        int served;
    };
    for (const Case& c : {Case{1, 180, 4}, Case{3, 180, 4}, Case{7, 300, 3}}) {
        SCOPED_TRACE(c.stage);
        StartOn(c.stage);
        const BigInt before = GameManager::GetMoneyAmount();
        const int served = RunCountingServed(c.seconds);
        EXPECT_GE(served, c.served);
        EXPECT_GT(GameManager::GetMoneyAmount(), before);
        EXPECT_EQ(Log::Errors(), std::vector<std::string>{});
        EXPECT_LE(GuestManager::Instance().removeGuestList.size(), 2u) << "walking out, not stuck";
        // Everyone who ordered is still in the restaurant, waiting for its dish.
        for (const Ref<Guest>& guest : OrderManager::Instance().OrderGuests())
            EXPECT_TRUE(guest && !guest->IsServed() && !guest->InPool());
        if (ServingTable* pass = GuestTableManager::Instance().servingTable.get())
            EXPECT_LE(pass->servingDataList.size(), 3u) << "dishes on the pass are carried on";
        app.reset();
        std::filesystem::remove_all(dataDir);
    }
}

}  // namespace
}  // namespace tov
