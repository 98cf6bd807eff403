#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/game/GameManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/guest/AnimalGuest.h"
#include "service/guest/CarGuest.h"
#include "service/guest/GuestManager.h"
#include "service/order/OrderManager.h"
#include "support_game/GameRunTest.h"
#include "world/stage/StageManager.h"
#include "world/path/BlockItem.h"

namespace tov {
namespace {

/// The real game on a real stage, with the dispatcher stopped and the orders taken and the dishes
/// handed over by the test in place of the cats: the guests come from the stage's start waypoint, order, sit and leave.
class GuestsAtWorkTest : public GameRunTest {
protected:
    /// A fresh save that starts on this stage of area 1.
    void StartOn(int stage)
    {
        if (stage != 1) {
            std::filesystem::create_directories(dataDir / "SaveData");
            std::ofstream(dataDir / "SaveData/NolvarGames_SaveData.json")
                << R"({"gameSaveData": {"Area": 1, "Stage": )" << stage << "}}";
        }
        // The test takes the orders and hands the dishes over itself: the dispatcher stops as soon
        // as the stage has started it, so that no cat is sent.
        onCreated = [] {
            StageManager::Instance().stepObserver = [](std::string_view step) {
                if (step == "CookingTableManager.Setting")
                    OrderManager::Instance().Stop();
            };
        };
        Start();
        GameObject& holder = GuestManager::Instance().gameObject();
        table = &holder.scene().Create("TestCookingTable", &holder).AddComponent<CookingTable>();
        table->currentSellCoin = 7;
    }
    /// Takes the order of every guest waiting at its order seat: one dish of the test's table.
    int TakeOrders()
    {
        const std::vector<Ref<Guest>> waiting = OrderManager::Instance().WaitingGuests();
        int taken = 0;
        for (const Ref<Guest>& guest : waiting)
            if (Guest* g = guest.get(); g && !g->IsOrderRunning() && g->myOrderList.empty()) {
                g->Order(nullptr, {tov::Order{table, 1, 0, 0}});
                ++taken;
            }
        return taken;
    }
    void Serve(Guest& guest)
    {
        GameObject& holder = GuestManager::Instance().gameObject();
        auto& food = holder.scene().Create("TestFood", &holder).AddComponent<Food>();
        food.price = 7;
        food.cookingInfo = table;
        guest.Deliver(food);
    }
    static bool OnItsSeat(const Guest& guest)
    {
        const BlockItem* spot = guest.mySeat ? guest.mySeat->GetGuestBlockItem() : nullptr;
        return spot && glm::distance(spot->blockPosition, guest.transform().position()) < 0.01f;
    }

    CookingTable* table = nullptr;
};

// Stage 1-1: animals walk in to the two order seats (they keep them until they leave, so no third
// comes), order, walk to their tables and sit; each paid dish sends its guest out and a new one in.
// While the first table is still locked the first two guests of the run hurry in, 2.5 times as fast.
TEST_F(GuestsAtWorkTest, OnTheFirstStageAnimalsOrderSitPayAndMakeRoomForTheNext)
{
    StartOn(1);
    GuestManager& guests = GuestManager::Instance();
    Run(12);
    ASSERT_EQ(guests.guestList.size(), GuestTableManager::Instance().orderSeatList.size());
    for (const Ref<Guest>& guest : guests.guestList) {
        EXPECT_NE(dynamic_cast<AnimalGuest*>(guest.get()), nullptr);
        EXPECT_FLOAT_EQ(guest->moveSpeed, GuestManager::kGuestMoveSpeed * AnimalGuest::kSpeedUpRate);
    }
    ASSERT_EQ(TakeOrders(), 2);
    Run(15);
    std::vector<Guest*> seated;
    for (const Ref<Guest>& guest : guests.guestList) {
        EXPECT_TRUE(guest->seating);
        EXPECT_TRUE(OnItsSeat(*guest));
        seated.push_back(guest.get());
    }
    ASSERT_EQ(GuestTableManager::Instance().deliverGuestList.size(), 2u);
    const BigInt before = GameManager::GetMoneyAmount();
    for (Guest* guest : seated)
        Serve(*guest);
    EXPECT_EQ(GameManager::GetMoneyAmount() - before, 14);
    EXPECT_TRUE(GuestTableManager::Instance().deliverGuestList.empty());
    Run(20);
    for (Guest* guest : seated)
        EXPECT_TRUE(guest->InPool() || guest->ordering) << "walked out, or came back as a new guest";
    EXPECT_EQ(guests.guestList.size(), 2u) << "new guests took the free order seats";
    for (const Ref<Guest>& guest : guests.guestList)
        EXPECT_FLOAT_EQ(guest->moveSpeed, GuestManager::kGuestMoveSpeed) << "the bonus went to two guests";
    EXPECT_TRUE(guests.removeGuestList.empty());
}

// Stage 1-7, the drive-through: a car frees the order hatch once its order is taken, so the next
// car drives up while the first goes to the window; the cars are served in order and the queue
// moves up when the first leaves.
TEST_F(GuestsAtWorkTest, OnTheDriveThroughCarsQueueAndAreServedOneAtATime)
{
    StartOn(7);
    GuestManager& guests = GuestManager::Instance();
    ASSERT_TRUE(guests.driveThru);
    Run(15);
    ASSERT_EQ(guests.guestList.size(), 1u) << "one order hatch: one car until it has ordered";
    ASSERT_NE(dynamic_cast<CarGuest*>(guests.guestList[0].get()), nullptr);
    for (int round = 0; round < 3; ++round) {
        TakeOrders();
        Run(12);
    }
    ASSERT_GE(guests.guestList.size(), 2u);
    const auto deliverable = GuestTableManager::Instance().GetDeliverGuests();
    ASSERT_TRUE(deliverable.has_value());
    ASSERT_EQ(deliverable->size(), 1u) << "only the first car in line is served";
    Guest& first = *deliverable->front();
    Seat* firstSeat = first.mySeat.get();
    Guest* second = GuestTableManager::Instance().deliverGuestList.size() > 1
        ? GuestTableManager::Instance().deliverGuestList[1].get() : nullptr;
    ASSERT_NE(second, nullptr) << "a second car waits behind the first";
    EXPECT_TRUE(second->seating);
    Serve(first);
    Run(12);
    EXPECT_TRUE(first.InPool());
    EXPECT_EQ(second->mySeat.get(), firstSeat) << "the next car moved up one seat";
    EXPECT_TRUE(OnItsSeat(*second));
    EXPECT_EQ(GuestTableManager::Instance().GetDeliverGuests()->front(), second);
}

// A car keeps a car's length behind the car ahead of it on its way: as the first car drives off and
// the queue moves up, as a car turns from the lane into its place, and where new cars come in. In
// four minutes of serving no two cars on one lane ever cover each other.
TEST_F(GuestsAtWorkTest, OnTheDriveThroughNoCarDrivesIntoAnother)
{
    // A car from the side is 2 units long; cars on the lanes a unit apart do not meet.
    constexpr float kCarLength = 1.85f, kSameLane = 0.5f;
    constexpr float kStep = 1.f / 30;
    StartOn(7);
    GuestManager& guests = GuestManager::Instance();
    ASSERT_TRUE(guests.driveThru);
    // The first car in line is served a moment after it has stopped at the hatch, while the cars
    // behind it are still driving up.
    constexpr int kServeAfter = 5;
    int served = 0, waited = 0;
    float closest = 1e9f;
    for (int frame = 0; frame < 30 * 240; ++frame) {
        Run(kStep);
        TakeOrders();
        const auto deliverable = GuestTableManager::Instance().GetDeliverGuests();
        if (deliverable && !deliverable->empty() && deliverable->front()->seating && ++waited >= kServeAfter) {
            Serve(*deliverable->front());
            ++served;
            waited = 0;
        }
        std::vector<glm::vec3> cars;
        for (const Ref<Guest>& guest : guests.guestList)
            if (guest && !guest->InPool())
                cars.push_back(guest->transform().position());
        for (size_t i = 0; i < cars.size(); ++i)
            for (size_t j = i + 1; j < cars.size(); ++j)
                if (std::abs(cars[i].y - cars[j].y) < kSameLane) {
                    const float gap = std::abs(cars[i].x - cars[j].x);
                    closest = std::min(closest, gap);
                    ASSERT_GE(gap, kCarLength) << "two cars cover each other at frame " << frame << ", x "
                                               << cars[i].x << " and " << cars[j].x << ", y " << cars[i].y;
                }
    }
    EXPECT_GE(served, 4) << "cars were served and the queue moved up again and again";
    EXPECT_LT(closest, 3.5f) << "cars did queue close behind one another";
}

}  // namespace
}  // namespace tov
