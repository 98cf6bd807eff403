// The dispatcher's rules, frame by frame, in a small restaurant: two kitchen tables of one spot each,
// a pass of three spots, two dining tables, and the real cats from their pools.
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include <fmt/format.h>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/core/PoolManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "progression/costume/CostumeManager.h"
#include "service/DiningLayouts.h"
#include "service/cat/CatManager.h"
#include "service/cat/ChefCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/guest/Guest.h"
#include "service/guest/GuestManager.h"
#include "service/order/OrderManager.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "support_game/GameAssets.h"
#include "support_game/TestPools.h"
#include "support_game/TestTables.h"
#include "world/WaypointGrid.h"
#include "world/map/StageJsonData.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

struct TestGuest : Guest {
    void SetMoveData() override { moveSpeed = 4; }
};

constexpr int kArea = 1, kStage = 3;
constexpr int kPassMapType = 2, kDriveThroughMapType = 3;

/// A dish row of the test stage; `weight` is its order weight, `cars` what a car orders, `rank` its
/// place on the menu (its own number when 0).
std::string Row(int order, int weight, int cars, int rank = 0)
{
    return fmt::format(R"({{"Idx": {}, "Area": {}, "Stage": {}, "Order": {}, "Food": {}, "Open_Coin": "0",
        "Sell_Coin": "{}", "Upgrade_Coin": "20", "Time": 2, "Order_Probability": {}, "Car_Order_Num": {}}})",
                       order, kArea, kStage, rank != 0 ? rank : order, order, 10 * order, weight, cars);
}

/// A kitchen table of one spot at (x, 8); its cook stands below it, on (x, 7).
CookingTableJson KitchenTable(float x, StageAreaType area = StageAreaType::ChefArea)
{
    CookingTableJson table;
    table.position = {x, 8};
    table.stageAreaType = area;
    table.cookingJsonList.push_back({{0, 0}, {0, -1}, {"spot_1", 0}, {}});
    return table;
}

/// A dining table with two seats above it and two order seats below it, the counters between.
TableJson DiningTable(float x, int firstIndex)
{
    return {{x, 0}, 0, {SeatAt(-1, 1, firstIndex), SeatAt(1, 1, firstIndex + 1)},
            {SeatAt(-1, -2, firstIndex), SeatAt(1, -2, firstIndex + 1)},
            {{0, -1}, {0, 0}, {""}}, {{1, -1}, {0, 0}, {"counter_1"}}};
}

class DispatcherTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        Random::Seed(3);
        DataManager::GetSaveData() = SaveData{};
        DataManager::GetSaveData().efficientSystemSaveData.publicityIdx = -1;
        for (const char* name : {"Food", "FoodGrade", "FirstFood"})
            tables.Set(name, TestTables::Shipped(name));
        // The first dish is never drawn while another can be: later orders go to the second.
        SetRows(0, 100, 1);
        grid.Fill(-8, -6, 10, 12);
        grid.Build();
        grid.Frame();
        MakeTestPools(grid.scene, {"templates/service/ChefCat", "templates/service/PartTimeCat",
                                   "templates/world/Food", "templates/world/CookingBox"});
        CostumeManager::Instance().InitCostumeBuff();
        GuestManager::Instance().totalGuestCount = 100;
        StageData& stage = StageManager::Instance().currentStageData;
        stage = {};
        stage.Area = kArea;
        stage.Stage = kStage;
        stage.Map_Type = kPassMapType;
        stage.Max_FLevel = 30;
        stage.Max_TNum = 1;
        stage.Food_Num = 2;
        stage.Sell_Increase = 1.1f;
        stage.Upgrade_Increase = 1.15f;
        StageManager::Instance().currentAreaCount = kArea;
        StageManager::Instance().currentStageCount = kStage;
        CatManager& cats = CatManager::Instance();
        cats.StartRoutine(cats.Setting({}, {}, {}, {}, nullptr, nullptr, nullptr));
        grid.Frame();
        Log::ClearErrors();
    }
    void TearDown() override
    {
        OrderManager::Instance().Stop();
        Log::SetQuiet(false);
        Log::ClearErrors();
    }

    /// `swapRanks` puts the first row second on the menu and the second first.
    void SetRows(int firstWeight, int secondWeight, int secondCars, int firstCars = 1, bool swapRanks = false)
    {
        tables.Set("CraftingTable", "[" + Row(1, firstWeight, firstCars, swapRanks ? 2 : 1) + ","
                                        + Row(2, secondWeight, secondCars, swapRanks ? 1 : 2) + "]");
    }
    /// The stage: its menu with the saved levels, the room with or without the pass, the dispatcher.
    void Open(std::vector<int> levels, bool pass = true, bool kitchen = true,
              StageAreaType tableArea = StageAreaType::ChefArea)
    {
        DataManager::GetSaveData().gameSaveData.myCraftingLevelList = std::move(levels);
        CookingTableManager& menu = CookingTableManager::Instance();
        ASSERT_TRUE(tables.Run(menu.Init()));
        std::vector<CookingTableJson> layout;
        if (kitchen)
            layout = {KitchenTable(-4, tableArea), KitchenTable(4, tableArea)};
        ASSERT_TRUE(tables.Run(menu.Setting(layout)));
        std::optional<ServingTableJson> passRecord;
        if (pass) {
            passRecord.emplace();
            passRecord->position = {0, 4};
            for (const float x : {-2.f, 0.f, 2.f})
                passRecord->servingList.push_back({{x, 0}, {}, {0, 1}, {0, -1}});
        }
        GuestTableManager& room = GuestTableManager::Instance();
        room.StartRoutine(room.Setting({GuestTableJson{{0, 0}, {{"table_1"}}, {DiningTable(-4, 1), DiningTable(4, 3)}}},
                                       passRecord));
        grid.Frame();
        OrderManager& orders = OrderManager::Instance();
        orders.StartRoutine(orders.Setting());
        grid.Frame();
    }
    template <class T>
    T& IdleCat(StageAreaType area, float x, float y)
    {
        T* cat = PoolManager::Pop<T>({x, y, 0}, nullptr);
        EXPECT_NE(cat, nullptr);
        CatManager::Instance().SettingCat(*cat, area, &grid.At(x, y));
        return *cat;
    }
    PartTimeCat& FloorCat(float x) { return IdleCat<PartTimeCat>(StageAreaType::PartTimeArea, x, -5); }
    ChefCat& KitchenCat(float x) { return IdleCat<ChefCat>(StageAreaType::ChefArea, x, 11); }
    /// A guest standing at the i-th order seat, its i-th table seat reserved.
    Guest& GuestAtOrderSeat(size_t i)
    {
        GuestTableManager& room = GuestTableManager::Instance();
        Seat& orderSeat = *room.orderSeatList.at(i);
        Seat& seat = *room.seatList.at(i);
        auto& guest = grid.scene.Create("Guest").AddComponent<TestGuest>();
        guest.InitMoveData(orderSeat.GetGuestBlockItem());
        guest.transform().SetPosition(orderSeat.GetGuestBlockItem()->blockPosition);
        guest.SetMoveData();
        guest.ordering = true;
        guest.orderSeat = &orderSeat;
        guest.mySeat = &seat;
        for (Seat* s : {&orderSeat, &seat}) {
            s->SetMyGuest(&guest);
            s->SetIsSeating(true);
        }
        return guest;
    }
    Food& Dish(int price)
    {
        auto& food = grid.scene.Create("Food").AddComponent<Food>();
        food.price = price;
        return food;
    }
    static bool Idle(const Cat& cat)
    {
        const auto& idle = CatManager::Instance().readyCatDict[cat.areaType];
        return std::ranges::any_of(idle, [&cat](const Ref<Cat>& c) { return c.get() == &cat; });
    }
    static int Jobs(const std::vector<Guest*>& guests)
    {
        int made = 0;
        for (const Guest* guest : guests)
            for (const tov::Order& line : guest->myOrderList)
                made += line.MakeCount;
        return made;
    }
    CookingTable& Table(size_t i) { return *CookingTableManager::Instance().GetCookingTableList().at(i); }
    void Run(float seconds)
    {
        for (int i = 0; i < int(seconds * 60); ++i)
            grid.Frame();
    }

    TestTables tables;
    testing_world::WaypointGrid grid;
};

// Three guests wait and two floor cats are idle: in one frame the two oldest get them, the newest
// waits while the kitchen cat idles beside it, and the next floor cat to come free goes to it.
TEST_F(DispatcherTest, EveryWaitingGuestGetsAnIdleFloorCatOldestFirst)
{
    Open({1, 0});
    PartTimeCat& first = FloorCat(-6);
    PartTimeCat& second = FloorCat(-7);
    ChefCat& cook = KitchenCat(-6);
    OrderManager& orders = OrderManager::Instance();
    std::vector<Guest*> guests;
    for (size_t i = 0; i < 3; ++i) {
        guests.push_back(&GuestAtOrderSeat(i));
        orders.Waiting(*guests.back());
    }
    grid.Frame();
    EXPECT_EQ(first.myGuest.get(), guests[0]);
    EXPECT_EQ(second.myGuest.get(), guests[1]);
    ASSERT_EQ(orders.WaitingGuests().size(), 1u);
    EXPECT_EQ(orders.WaitingGuests()[0].get(), guests[2]);
    EXPECT_TRUE(Idle(cook)) << "kitchen cats never take orders";
    EXPECT_EQ(cook.myGuest.get(), nullptr);
    for (int i = 0; i < 600 && !orders.WaitingGuests().empty(); ++i)
        grid.Frame();
    ASSERT_TRUE(orders.WaitingGuests().empty());
    EXPECT_TRUE(first.myGuest.get() == guests[2] || second.myGuest.get() == guests[2])
        << "a floor cat back from an order takes the last guest's";
    EXPECT_NE(cook.myGuest.get(), guests[2]);
}

// The cooking jobs: none before the order gauge has run beside the cat, at most one a frame, the
// oldest guest's line first, and a line whose table is busy lets a newer guest's line through in the
// same frame. The dishes then travel over the pass and every guest pays.
TEST_F(DispatcherTest, OneCookingJobAFrameAndABusyTableBlocksNoLaterLine)
{
    Open({1, 0});
    PartTimeCat& waiter = FloorCat(-6);
    ChefCat& oldest = KitchenCat(-6);
    ChefCat& newer = KitchenCat(-7);
    Cat* taken = nullptr;
    ASSERT_TRUE(CatManager::Instance().CheckReadyCat(StageAreaType::PartTimeArea, taken));
    OrderManager& orders = OrderManager::Instance();
    std::vector<Guest*> guests;
    for (size_t i = 0; i < 2; ++i) {
        guests.push_back(&GuestAtOrderSeat(i));
        orders.Order(*guests.back(), waiter);
    }
    // Only the first dish was on the menu; now the second is, and the next order draws it.
    ASSERT_TRUE(Table(1).UnLock());
    Table(1).OpenBox();
    guests.push_back(&GuestAtOrderSeat(2));
    orders.Order(*guests.back(), waiter);
    ASSERT_EQ(orders.OrderGuests().size(), 3u);

    float elapsed = 0;
    std::vector<int> jobsByFrame;
    for (int i = 0; i < 120 && Jobs(guests) < 2; ++i) {
        const int before = Jobs(guests);
        grid.Frame();
        elapsed += 1.f / 60;
        if (before == 0 && Jobs(guests) > 0)
            EXPECT_GE(elapsed, orders.orderTime) << "no dish is cooked before the order is taken";
        jobsByFrame.push_back(Jobs(guests) - before);
    }
    ASSERT_EQ(Jobs(guests), 2);
    ASSERT_GE(jobsByFrame.size(), 2u);
    EXPECT_EQ(jobsByFrame[jobsByFrame.size() - 1], 1);
    EXPECT_EQ(jobsByFrame[jobsByFrame.size() - 2], 1) << "the two jobs go out in two frames, one each";
    for (const Guest* guest : guests)
        ASSERT_EQ(guest->myOrderList.size(), 1u);
    EXPECT_EQ(guests[0]->myOrderList[0].CookingInfo.get(), &Table(0));
    EXPECT_EQ(guests[1]->myOrderList[0].CookingInfo.get(), &Table(0));
    EXPECT_EQ(guests[2]->myOrderList[0].CookingInfo.get(), &Table(1));
    EXPECT_EQ(guests[0]->myOrderList[0].MakeCount, 1);
    EXPECT_EQ(guests[1]->myOrderList[0].MakeCount, 0) << "its table's one spot is taken";
    EXPECT_EQ(guests[2]->myOrderList[0].MakeCount, 1) << "a busy table does not hold up a later line";
    EXPECT_EQ(oldest.myGuest.get(), guests[0]);
    EXPECT_EQ(newer.myGuest.get(), guests[2]);

    const BigInt coins = GameManager::GetMoneyAmount();
    Run(40);
    for (const Guest* guest : guests)
        EXPECT_TRUE(guest->IsServed());
    EXPECT_EQ(GameManager::GetMoneyAmount() - coins, BigInt(10 + 10 + 20));
    EXPECT_TRUE(orders.OrderGuests().empty());
    EXPECT_TRUE(GuestTableManager::Instance().deliverGuestList.empty());
    EXPECT_TRUE(GuestTableManager::Instance().servingTable->servingDataList.empty());
    EXPECT_TRUE(Idle(waiter) && Idle(oldest) && Idle(newer));
    EXPECT_EQ(std::ranges::count(Log::Errors(), std::string("서빙 테이블이 왜 없지..?")), 0);
}

// Dishes on the pass go to floor cats one a frame, the oldest dish first among those whose guests
// are seated; a dish for a guest not yet at its table sends nobody until it sits; kitchen cats never
// carry from the pass.
TEST_F(DispatcherTest, OneDishFromThePassAFrameAndOnlyForASeatedGuest)
{
    Open({1, 0});
    std::vector<PartTimeCat*> floor{&FloorCat(-6), &FloorCat(-7), &FloorCat(-8)};
    ChefCat& cook = KitchenCat(-6);
    GuestTableManager& room = GuestTableManager::Instance();
    ServingTable& pass = *room.servingTable;
    std::vector<Guest*> guests;
    for (size_t i = 0; i < 3; ++i)
        guests.push_back(&GuestAtOrderSeat(i));
    for (size_t i : {size_t(2), size_t(0), size_t(1)})
        pass.ServingDataSetting(*guests[i], Dish(5), nullptr, *pass.servingAreaList[i]);
    room.SetDeliverSeat(*guests[0]);
    room.SetDeliverSeat(*guests[1]);
    auto pendingFor = [&pass] {
        std::vector<Guest*> out;
        for (const ServingData& d : pass.servingDataList)
            out.push_back(d.guest.get());
        return out;
    };
    grid.Frame();
    EXPECT_EQ(pendingFor(), (std::vector<Guest*>{guests[2], guests[1]}));
    EXPECT_FALSE(Idle(*floor[0]));
    EXPECT_TRUE(Idle(*floor[1]));
    grid.Frame();
    EXPECT_EQ(pendingFor(), std::vector<Guest*>{guests[2]});
    EXPECT_FALSE(Idle(*floor[1]));
    Run(1);
    EXPECT_EQ(pendingFor(), std::vector<Guest*>{guests[2]}) << "its guest is not at its table";
    EXPECT_TRUE(Idle(*floor[2]));
    EXPECT_TRUE(Idle(cook));
    room.SetDeliverSeat(*guests[2]);
    grid.Frame();
    EXPECT_TRUE(pendingFor().empty());
    EXPECT_FALSE(Idle(*floor[2]));
    EXPECT_TRUE(Idle(cook)) << "kitchen cats never carry from the pass";
}

// A dish waiting on the pass for a guest who is not yet seated takes no cat off its idle list, not
// even for a moment: the cat idle longest is still the first to be sent when a guest comes to order.
TEST_F(DispatcherTest, ADishNobodyCanTakeYetLeavesTheIdleCatsInTheirOrder)
{
    Open({1, 0});
    PartTimeCat& longest = FloorCat(-6);
    PartTimeCat& later = FloorCat(-7);
    GuestTableManager& room = GuestTableManager::Instance();
    ServingTable& pass = *room.servingTable;
    Guest& walking = GuestAtOrderSeat(0);
    pass.ServingDataSetting(walking, Dish(5), nullptr, *pass.servingAreaList[0]);
    grid.Frame();
    ASSERT_EQ(pass.servingDataList.size(), 1u);
    for (const Cat* cat : {static_cast<Cat*>(&longest), static_cast<Cat*>(&later)})
        EXPECT_EQ(cat->CurrentAnimation(), cat->idleAnimation) << "a cat put back would lie down to sleep";
    Guest& ordering = GuestAtOrderSeat(1);
    OrderManager::Instance().Waiting(ordering);
    grid.Frame();
    EXPECT_EQ(longest.myGuest.get(), &ordering);
    EXPECT_TRUE(Idle(later));
}

// The order gauge fills over the cat for `orderTime`; in the frame the guest's lines appear the
// gauge hides and the cat is idle again, and the first order of the stage lets the first menu be tapped.
TEST_F(DispatcherTest, TheOrderGaugeRunsOverTheCatAndReleasesIt)
{
    Open({1, 0});
    PartTimeCat& cat = FloorCat(-6);
    Cat* taken = nullptr;
    ASSERT_TRUE(CatManager::Instance().CheckReadyCat(StageAreaType::PartTimeArea, taken));
    ASSERT_FALSE(CookingTableManager::Instance().GetFirstOrder());
    Guest& guest = GuestAtOrderSeat(0);
    OrderManager::Instance().Order(guest, cat);
    ASSERT_TRUE(cat.interactionObject && cat.interactionFillImage);
    float fill = 0;
    while (guest.myOrderList.empty() && guest.IsOrderRunning()) {
        EXPECT_TRUE(cat.interactionObject->activeSelf());
        EXPECT_FALSE(Idle(cat));
        EXPECT_GE(cat.interactionFillImage->fillAmount, fill);
        fill = cat.interactionFillImage->fillAmount;
        grid.Frame();
    }
    EXPECT_EQ(guest.myOrderList.size(), 1u);
    EXPECT_FALSE(cat.interactionObject->activeSelf());
    EXPECT_TRUE(Idle(cat));
    EXPECT_TRUE(CookingTableManager::Instance().GetFirstOrder());
}

// After the stop the guests that waited are in no list and no cat is sent any more.
TEST_F(DispatcherTest, AfterTheStopNoJobIsHandedOut)
{
    Open({1, 0});
    PartTimeCat& cat = FloorCat(-6);
    OrderManager& orders = OrderManager::Instance();
    orders.Waiting(GuestAtOrderSeat(0));
    orders.Stop();
    EXPECT_FALSE(orders.IsRunning());
    EXPECT_TRUE(orders.WaitingGuests().empty());
    EXPECT_TRUE(orders.OrderGuests().empty());
    orders.Waiting(GuestAtOrderSeat(1));
    Run(1);
    EXPECT_TRUE(Idle(cat));
    EXPECT_EQ(cat.myGuest.get(), nullptr);
}

// With nothing on the menu a guest would sit for ever without a dish: it leaves at once, its seats
// free, its cat back at work, and it waits for nothing.
TEST_F(DispatcherTest, WithNothingToOrderTheGuestLeavesAtOnce)
{
    Open({}, true, false);
    PartTimeCat& cat = FloorCat(-6);
    Cat* taken = nullptr;
    ASSERT_TRUE(CatManager::Instance().CheckReadyCat(StageAreaType::PartTimeArea, taken));
    Guest& guest = GuestAtOrderSeat(0);
    OrderManager::Instance().Order(guest, cat);
    EXPECT_TRUE(guest.IsServed());
    EXPECT_FALSE(guest.ordering);
    EXPECT_FALSE(guest.orderSeat->IsSeating());
    EXPECT_FALSE(guest.mySeat->IsSeating());
    EXPECT_TRUE(Idle(cat));
    EXPECT_TRUE(OrderManager::Instance().OrderGuests().empty());
    Run(3);
    EXPECT_TRUE(GuestTableManager::Instance().deliverGuestList.empty());
}

// A car orders as many dishes as the highest dish on the menu says, wherever its row stands, but no more kinds than can be ordered and at least one; on any other stage a guest orders one line.
TEST_F(DispatcherTest, TheDishCountOfAnOrder)
{
    struct Case {
        const char* name;
        int mapType;
        int cars;
        size_t lines;
        int firstCars = 1;
        bool swapRanks = false;
    };
    const Case cases[] = {
        {"drive-through, three wanted, two on the menu", kDriveThroughMapType, 3, 2},
        {"drive-through, one wanted", kDriveThroughMapType, 1, 1},
        {"drive-through, none wanted", kDriveThroughMapType, 0, 1},
        {"pass stage", kPassMapType, 3, 1},
        {"drive-through, the first row is the highest", kDriveThroughMapType, 1, 2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageManager::Instance().currentStageData.Map_Type = c.mapType;
        SetRows(100, 100, c.cars, c.firstCars, c.swapRanks);
        Open({1, 1});
        PartTimeCat& cat = FloorCat(-6);
        Guest& guest = GuestAtOrderSeat(0);
        OrderManager::Instance().Order(guest, cat);
        Run(1.1f);
        EXPECT_EQ(guest.myOrderList.size(), c.lines);
        OrderManager::Instance().Stop();
        GuestTableManager::Instance().StartRoutine(GuestTableManager::Instance().Over());
        CookingTableManager::Instance().Stop();
        CatManager::Instance().Clear();
        grid.Frame();
    }
}

// The one idle floor cat could take an order, carry a dish from the pass or cook at its floor table
// in the same frame: it goes to the waiting guest, and the dish and the cooking wait.
TEST_F(DispatcherTest, OrderTakingComesBeforeServingAndCooking)
{
    Open({1, 0}, true, true, StageAreaType::PartTimeArea);
    PartTimeCat& cat = FloorCat(-6);
    Cat* taken = nullptr;
    ASSERT_TRUE(CatManager::Instance().CheckReadyCat(StageAreaType::PartTimeArea, taken));
    OrderManager& orders = OrderManager::Instance();
    Guest& ordered = GuestAtOrderSeat(0);
    orders.Order(ordered, cat);
    Guest& waiting = GuestAtOrderSeat(1);
    orders.Waiting(waiting);
    Guest& seated = GuestAtOrderSeat(2);
    GuestTableManager& room = GuestTableManager::Instance();
    ServingTable& pass = *room.servingTable;
    pass.ServingDataSetting(seated, Dish(5), nullptr, *pass.servingAreaList[0]);
    room.SetDeliverSeat(seated);
    for (int i = 0; i < 120 && cat.myGuest.get() == nullptr; ++i)
        grid.Frame();
    ASSERT_EQ(ordered.myOrderList.size(), 1u);
    EXPECT_EQ(cat.myGuest.get(), &waiting);
    EXPECT_TRUE(orders.WaitingGuests().empty());
    EXPECT_EQ(ordered.myOrderList[0].MakeCount, 0) << "no cooking job while a guest waits to order";
    EXPECT_EQ(pass.servingDataList.size(), 1u) << "no dish taken from the pass while a guest waits";
}

// A table is cooked by a cat of its own area: floor tables by floor cats, kitchen tables by kitchen
// cats, a table of no area by nobody; an idle cat of the other area leaves the line waiting.
TEST_F(DispatcherTest, ATableIsCookedOnlyByACatOfItsArea)
{
    struct Case {
        const char* name;
        StageAreaType table;
        StageAreaType cat;
        bool cooked;
    };
    const Case cases[] = {
        {"floor table, floor cat", StageAreaType::PartTimeArea, StageAreaType::PartTimeArea, true},
        {"floor table, kitchen cat", StageAreaType::PartTimeArea, StageAreaType::ChefArea, false},
        {"kitchen table, kitchen cat", StageAreaType::ChefArea, StageAreaType::ChefArea, true},
        {"kitchen table, floor cat", StageAreaType::ChefArea, StageAreaType::PartTimeArea, false},
        {"table of no area, floor cat", StageAreaType::None, StageAreaType::PartTimeArea, false},
        {"table of no area, kitchen cat", StageAreaType::None, StageAreaType::ChefArea, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open({1, 0}, true, true, c.table);
        Cat& cat = c.cat == StageAreaType::ChefArea ? static_cast<Cat&>(KitchenCat(-6))
                                                     : static_cast<Cat&>(FloorCat(-6));
        Cat* taken = nullptr;
        ASSERT_TRUE(CatManager::Instance().CheckReadyCat(c.cat, taken));
        Guest& guest = GuestAtOrderSeat(0);
        // The cat takes the order itself and is idle again when the guest's lines appear.
        OrderManager::Instance().Order(guest, cat);
        Run(1.5f);
        ASSERT_EQ(guest.myOrderList.size(), 1u);
        EXPECT_EQ(guest.myOrderList[0].MakeCount, c.cooked ? 1 : 0);
        EXPECT_EQ(cat.myGuest.get(), c.cooked ? &guest : nullptr);
        EXPECT_EQ(Table(0).CheckCooking(), !c.cooked);
        OrderManager::Instance().Stop();
        GuestTableManager::Instance().StartRoutine(GuestTableManager::Instance().Over());
        CookingTableManager::Instance().Stop();
        CatManager::Instance().Clear();
        grid.Frame();
    }
}

}  // namespace
}  // namespace tov
