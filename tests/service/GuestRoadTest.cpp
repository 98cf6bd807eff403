#include <gtest/gtest.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/core/PoolManager.h"
#include "foundation/game/GameManager.h"
#include "engine/ui/Text.h"
#include "service/DiningLayouts.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/guest/AnimalGuest.h"
#include "service/guest/CarGuest.h"
#include "service/guest/GuestManager.h"
#include "service/guest/GuestUI.h"
#include "service/order/OrderManager.h"
#include "progression/collection/CollectionSystem.h"
#include "progression/costume/CostumeManager.h"
#include "support_game/TestPools.h"
#include "support_game/GameAssets.h"
#include "support_game/TestTables.h"
#include "world/WaypointGrid.h"
#include "world/map/StageJsonData.h"

namespace tov {
namespace {

/// One table with two table seats and two order seats, its counters below it.
GuestTableJson OneTable()
{
    TableJson table{{0, 0}, 0, {SeatAt(-1, 1, 1), SeatAt(1, 1, 2)}, {SeatAt(-2, -2, 1), SeatAt(-1, -2, 2)},
                    {{0, -1}, {0, 0}, {""}}, {{1, -1}, {0, 0}, {"counter_1"}}};
    return {{0, 3}, {{"table_1"}}, {table}};
}

/// One table with four table seats and a single order seat.
GuestTableJson WideTable()
{
    TableJson table{{0, 0}, 0, {SeatAt(-2, 1, 1), SeatAt(-1, 1, 2), SeatAt(1, 1, 3), SeatAt(2, 1, 4)},
                    {SeatAt(-2, -2, 1)}, {{0, -1}, {0, 0}, {""}}, {{1, -1}, {0, 0}, {"counter_1"}}};
    return {{0, 3}, {{"table_1"}}, {table}};
}

/// The same table with its order seats four apart, room for a car at each, the far one taken first.
GuestTableJson CarTable()
{
    TableJson table{{0, 0}, 0, {SeatAt(-1, 1, 1), SeatAt(1, 1, 2)}, {SeatAt(2, -2, 1), SeatAt(-2, -2, 2)},
                    {{0, -1}, {0, 0}, {""}}, {{1, -1}, {0, 0}, {"counter_1"}}};
    return {{0, 3}, {{"table_1"}}, {table}};
}

/// A small room with the guests' own pools, a start waypoint at the left and an end at the right.
class GuestRoadTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        // The guests' speed carries the collection's neutral factor.
        for (const char* name : {"Collection", "CollectionBuff"})
            tables.Set(name, TestTables::Shipped(name));
        ASSERT_TRUE(tables.Run(CollectionSystem::Instance().Init()));
        grid.Fill(-6, -4, 6, 6);
        grid.Build();
        grid.Frame();
        MakeTestPools(grid.scene,
                      {"templates/world/TableBox", "templates/guest/AnimalGuest", "templates/guest/CarGuest"});
        table = &grid.scene.Create("CookingTable").AddComponent<CookingTable>();
        table->currentSellCoin = 10;
        Log::ClearErrors();
    }
    void TearDown() override
    {
        GuestManager::Instance().Stop();
        GameManager::Instance().moneyRate = 1;
        CostumeManager::Instance().orderRequire_Costume = 1;
        Log::SetQuiet(false);
    }

    GuestManager& Open(bool drive, int capacity, const GuestTableJson& layout = OneTable())
    {
        GuestTableManager& room = GuestTableManager::Instance();
        room.driveThrough = drive;
        room.StartRoutine(room.Setting({layout}, std::nullopt));
        grid.Frame();
        GuestManager& guests = GuestManager::Instance();
        guests.StartRoutine(guests.Setting(&grid.At(-6, -4), &grid.At(6, -4), drive));
        grid.Frame();
        guests.CallGuest(capacity);
        return guests;
    }
    void Run(float seconds)
    {
        for (int i = 0; i < int(seconds * 60); ++i)
            grid.Frame();
    }
    Food& Dish()
    {
        auto& food = grid.scene.Create("Food").AddComponent<Food>();
        food.price = 10;
        food.cookingInfo = table;
        return food;
    }
    std::vector<tov::Order> Lines(int count) { return {tov::Order{table, count, 0, 0}}; }
    static bool InRoom(const Guest& g) { return GuestTableManager::Instance().deliverGuestList.end()
        != std::ranges::find_if(GuestTableManager::Instance().deliverGuestList,
                                [&g](const Ref<Guest>& r) { return r.get() == &g; }); }

    TestTables tables;
    testing_world::WaypointGrid grid;
    CookingTable* table = nullptr;
};

// Capacity 2: the first guest comes at once, the second a second later, and no third while both stay.
TEST_F(GuestRoadTest, GuestsComeOneASecondUpToTheCapacity)
{
    GuestManager& guests = Open(false, 2);
    grid.Frame();
    EXPECT_EQ(guests.currentGuestCount, 1);
    Run(0.9f);
    EXPECT_EQ(guests.currentGuestCount, 1);
    Run(0.2f);
    EXPECT_EQ(guests.currentGuestCount, 2);
    Run(3);
    EXPECT_EQ(guests.currentGuestCount, 2);
    EXPECT_EQ(guests.guestList.size(), 2u);
}

// The whole road: order seat, gauge, table seat, two dishes of one kind (the bubble says 2, 1, then
// hides), each paid at once as price times the costume factor, truncated, times the income rate
// (10 x 1.25 -> 12, x 2 -> 24), then a smile and the walk out back into the pool.
TEST_F(GuestRoadTest, AGuestOrdersSitsPaysForEachDishAndLeavesIntoThePool)
{
    CostumeManager::Instance().orderRequire_Costume = 1.25f;
    GameManager::Instance().moneyRate = 2;
    GuestManager& guests = Open(false, 1);
    Run(6);
    ASSERT_EQ(OrderManager::Instance().WaitingGuests().size(), 1u);
    Guest& guest = *OrderManager::Instance().WaitingGuests()[0].get();
    ASSERT_NE(dynamic_cast<AnimalGuest*>(&guest), nullptr);
    guest.Order(nullptr, Lines(2));
    guest.Order(nullptr, Lines(5));
    EXPECT_TRUE(guest.ordering);
    Run(0.9f);
    EXPECT_TRUE(guest.ordering) << "the order takes a second";
    Run(0.2f);
    EXPECT_FALSE(guest.ordering);
    ASSERT_EQ(guest.myOrderList.size(), 1u);
    EXPECT_EQ(guest.myOrderList[0].OrderCount, 2) << "an order while one runs is ignored";
    GuestUI& bubble = *guest.guestUIList.at(0).get();
    EXPECT_TRUE(bubble.IsShown());
    Run(6);
    EXPECT_TRUE(guest.seating);
    EXPECT_TRUE(InRoom(guest));
    const BigInt before = GameManager::GetMoneyAmount();
    guest.Deliver(Dish());
    EXPECT_EQ(bubble.FoodCountText()->text(), "1");
    EXPECT_EQ(GameManager::GetMoneyAmount() - before, 24);
    EXPECT_EQ(guests.currentGuestCount, 1);
    Food& stranger = Dish();
    stranger.cookingInfo = nullptr;
    guest.Deliver(stranger);
    EXPECT_EQ(GameManager::GetMoneyAmount() - before, 24) << "a dish of no open line pays nothing";
    EXPECT_EQ(guests.currentGuestCount, 1);
    guest.Deliver(Dish());
    EXPECT_FALSE(bubble.IsShown());
    EXPECT_EQ(GameManager::GetMoneyAmount() - before, 48);
    EXPECT_EQ(guests.currentGuestCount, 0) << "a leaving guest is no longer counted";
    EXPECT_FALSE(InRoom(guest));
    EXPECT_FALSE(guest.mySeat->IsSeating());
    EXPECT_FALSE(guest.orderSeat->IsSeating());
    Run(12);
    EXPECT_TRUE(guest.InPool());
    EXPECT_TRUE(guests.removeGuestList.empty());
}

// A guest whose last dish reaches it on the way to its table never joins the waiting list and still
// ends in the pool: on foot and, where it would hold up every car behind it, by car.
TEST_F(GuestRoadTest, AGuestServedBeforeItSitsNeverWaitsAndEndsInThePool)
{
    for (const bool drive : {false, true}) {
        SCOPED_TRACE(drive ? "car" : "animal");
        GuestManager& guests = Open(drive, 1);
        Run(6);
        ASSERT_FALSE(OrderManager::Instance().WaitingGuests().empty());
        Guest& guest = *OrderManager::Instance().WaitingGuests().back().get();
        guest.Order(nullptr, Lines(1));
        Run(1.1f);
        ASSERT_TRUE(guest.IsMoving()) << "still on its way to the table";
        guest.Deliver(Dish());
        Run(15);
        EXPECT_FALSE(InRoom(guest));
        EXPECT_TRUE(guest.InPool());
        EXPECT_TRUE(guests.removeGuestList.empty());
        guests.Stop();
        GuestTableManager::Instance().StartRoutine(GuestTableManager::Instance().Over());
        OrderManager::Instance().StartRoutine(OrderManager::Instance().Over());
        grid.Frame();
    }
}

// One order seat and four table seats, room for four: an animal keeps the order seat until it leaves,
// so a second never comes while the first waits for its dish; a car gives it up as soon as its order
// is taken, so the next car comes while the first is still driving to its place.
TEST_F(GuestRoadTest, AnAnimalKeepsItsOrderSeatTillItLeavesACarOnlyTillItHasOrdered)
{
    for (const bool drive : {false, true}) {
        SCOPED_TRACE(drive ? "car" : "animal");
        GuestManager& guests = Open(drive, 4, WideTable());
        Run(6);
        ASSERT_EQ(OrderManager::Instance().WaitingGuests().size(), 1u);
        Guest& first = *OrderManager::Instance().WaitingGuests()[0].get();
        first.Order(nullptr, Lines(1));
        Run(2.6f);
        EXPECT_FALSE(first.ordering);
        EXPECT_EQ(guests.currentGuestCount, drive ? 2 : 1);
        if (!drive)
            EXPECT_TRUE(first.orderSeat->IsSeating()) << "the animal still holds the order seat";
        guests.Stop();
        GuestTableManager::Instance().StartRoutine(GuestTableManager::Instance().Over());
        OrderManager::Instance().StartRoutine(OrderManager::Instance().Over());
        grid.Frame();
    }
}

// An animal whose table seat is a chair sits down on arriving at the order seat and at the table,
// and smiles seated when it leaves.
TEST_F(GuestRoadTest, AnAnimalWithAChairSitsAtBothSeatsAndSmilesSeated)
{
    Open(false, 1);
    Run(6);
    ASSERT_EQ(OrderManager::Instance().WaitingGuests().size(), 1u);
    auto& guest = dynamic_cast<AnimalGuest&>(*OrderManager::Instance().WaitingGuests()[0].get());
    ASSERT_TRUE(guest.mySeat->GetCheir());
    EXPECT_EQ(guest.CurrentAnimation(), guest.sitAnimation) << "at the order seat";
    guest.Order(nullptr, Lines(1));
    Run(6);
    ASSERT_TRUE(guest.seating);
    EXPECT_EQ(guest.CurrentAnimation(), guest.sitAnimation) << "at the table";
    guest.Deliver(Dish());
    EXPECT_EQ(guest.CurrentAnimation(), guest.smileAnimation_sit);
    EXPECT_TRUE(guest.IsSmiling());
}

// A faster guest speed reaches the guests already out: the one walking in and the one walking out;
// a car drives half as fast again as an animal walks.
TEST_F(GuestRoadTest, ANewGuestSpeedReachesTheGuestsPresentAndThoseLeaving)
{
    for (const bool drive : {false, true}) {
        SCOPED_TRACE(drive ? "car" : "animal");
        GuestManager& guests = Open(drive, 2, drive ? CarTable() : OneTable());
        Run(10);
        ASSERT_EQ(OrderManager::Instance().WaitingGuests().size(), 2u);
        Guest& leaving = *OrderManager::Instance().WaitingGuests()[0].get();
        Guest& staying = *OrderManager::Instance().WaitingGuests()[1].get();
        leaving.Order(nullptr, Lines(1));
        Run(1.1f);
        leaving.Deliver(Dish());
        ASSERT_EQ(guests.removeGuestList.size(), 1u);
        guests.guestMoveSpeed = 4;
        guests.UpdateMoveSpeed();
        const float expected = drive ? 6.f : 4.f;
        EXPECT_FLOAT_EQ(leaving.moveSpeed, expected);
        EXPECT_FLOAT_EQ(staying.moveSpeed, expected);
        guests.Stop();
        GuestTableManager::Instance().StartRoutine(GuestTableManager::Instance().Over());
        OrderManager::Instance().StartRoutine(OrderManager::Instance().Over());
        grid.Frame();
    }
}

// At the stage's end a guest in the middle of its order goes back to the pool with its lines dropped,
// and a served one in the middle of its smile goes back at once too.
TEST_F(GuestRoadTest, StopReturnsEveryGuestToThePoolWhereverItIs)
{
    GuestManager& guests = Open(false, 2);
    // Both walk in at the guests' plain speed, the second one a second after the first.
    Run(10);
    ASSERT_EQ(OrderManager::Instance().WaitingGuests().size(), 2u);
    auto& smiling = dynamic_cast<AnimalGuest&>(*OrderManager::Instance().WaitingGuests()[1].get());
    smiling.Order(nullptr, Lines(1));
    Run(1.1f);
    smiling.Deliver(Dish());
    Run(0.5f);
    ASSERT_TRUE(smiling.IsSmiling());
    Guest& guest = *OrderManager::Instance().WaitingGuests()[0].get();
    guest.Order(nullptr, Lines(1));
    Run(0.5f);
    guests.Stop();
    EXPECT_TRUE(smiling.InPool());
    EXPECT_FALSE(smiling.IsSmiling());
    EXPECT_TRUE(guests.removeGuestList.empty());
    EXPECT_TRUE(guest.InPool());
    EXPECT_FALSE(guest.IsOrderRunning());
    EXPECT_TRUE(guest.myOrderList.empty());
    EXPECT_TRUE(guests.guestList.empty());
    EXPECT_EQ(guests.totalGuestCount, 0);
}

}  // namespace
}  // namespace tov
