/*
 * Builds dining rooms from small layout records and checks seat order, table pictures, unlock
 * boxes, the list of served guests and the drive-through queue. Each test passes its groups to
 * Room(), which runs the manager's setup routine for one frame, and then reads the manager's lists
 * or drives it further by hand. Guests and pooled boxes live in the scene of the fixture's
 * waypoint grid, so positions must fall on that grid wherever a test expects a waypoint. The
 * manager is a singleton, and its lists are filled by the setup routine and emptied by Over().
 * Work spread over time advances only through grid.Frame(), which is why several checks follow a
 * counted run of frames.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "service/DiningLayouts.h"
#include "service/dining/Counter.h"
#include "service/dining/GuestTable.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/dining/Table.h"
#include "service/cooking/Food.h"
#include "service/guest/Guest.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "support_game/TestPools.h"
#include "support_game/GameAssets.h"
#include "world/WaypointGrid.h"
#include "world/box/AddBox.h"
#include "world/map/StageJsonData.h"

namespace tov {
namespace {

/// A guest that walks at a fixed speed.
class TestGuest : public Guest {
public:
    void SetMoveData() override { moveSpeed = 4; }
};

/// A table at (x, y) in its group with the given seats (local to the table) and both counters on
/// the waypoint just below it.
TableJson TableAt(float x, float y, int tableIndex, std::vector<SeatJson> seats, std::vector<SeatJson> orderSeats = {})
{
    // Each counter's second pair is zero, so its waypoint is looked up at the counter's own
    // position: a group at (2, 3.35) with a table at (0, 0) puts both counters at (2, 2.35).
    return {{x, y}, tableIndex, std::move(seats), std::move(orderSeats), {{0, -1}, {0, 0}, {""}}, {{0, -1}, {0, 0}, {"counter_1"}}};
}

// `pictures` is independent of the number of tables, so a test can give a group fewer pictures
// than tables, or none.
GuestTableJson Group(float x, float y, std::vector<TableJson> tables, int pictures = 1)
{
    GuestTableJson group{{x, y}, {}, std::move(tables)};
    // Three pictures give table_1, table_double_1_1 and table_double_1_2, so the number in a name
    // equals its place in the list from the second entry on; zero leaves the list empty.
    for (int i = 0; i < pictures; ++i)
        group.tableSpriteList.push_back({i == 0 ? "table_1" : "table_double_1_" + std::to_string(i)});
    return group;
}

// GoogleTest builds a new fixture, and with it a new grid and scene, for each test.
class DiningRoomTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip here returns from SetUp and the test body does not run, but TearDown still does.
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        // The grid has to cover the places the tests stand guests on, such as the cars at x = 4, 6
        // and 8 with y = 0.
        grid.Fill(-6, -2, 12, 8);
        grid.Build();
        grid.Frame();
        // The pool places its objects in the grid's scene, so it comes after the grid; InitTable
        // draws its TableBox from here.
        MakeTestPools(grid.scene, {"templates/world/TableBox"});
        // Cleared last, so that AnyError sees only what the test itself causes and not messages
        // from the preparation.
        Log::ClearErrors();
    }
    void TearDown() override
    {
        Log::SetQuiet(false);
        Log::ClearErrors();
    }

    // Returns the manager with its setup already run. `drive` is written on every call, before the
    // routine starts, so the flag holds for the whole setup.
    GuestTableManager& Room(const std::vector<GuestTableJson>& groups,
                            const std::optional<ServingTableJson>& pass = std::nullopt, bool drive = false)
    {
        GuestTableManager& room = GuestTableManager::Instance();
        room.driveThrough = drive;
        room.StartRoutine(room.Setting(groups, pass));
        // The setup is a routine; this frame lets it finish, since callers read the seat and table
        // lists straight after.
        grid.Frame();
        return room;
    }
    // There must be a waypoint at (x, y), because its address is what the guest's movement starts
    // from. The guest gets no seat here; a test that needs one assigns it.
    TestGuest& NewGuest(float x, float y)
    {
        GameObject& object = grid.scene.Create("Guest");
        auto& guest = object.AddComponent<TestGuest>();
        guest.SetMoveData();
        guest.InitMoveData(&grid.At(x, y));
        guest.transform().SetPosition({x, y, 0});
        return guest;
    }
    static std::vector<int> Ranks(const std::vector<Seat*>& seats)
    {
        std::vector<int> out;
        for (const Seat* seat : seats)
            out.push_back(seat->SeatIndex());
        return out;
    }
    // Looks for a part of a message, so a test need not repeat the whole text.
    static bool AnyError(std::string_view word)
    {
        for (const std::string& line : Log::Errors())
            if (line.find(word) != std::string::npos)
                return true;
        return false;
    }

    testing_world::WaypointGrid grid;
};

// Both lists are sorted by rank once; equal ranks keep the order of collection (group, then table,
// then seat), and the lowest free seat is the one handed out, locked tables' seats included.
TEST_F(DiningRoomTest, SeatsGoOutLowestRankFirstWithTiesInCollectionOrder)
{
    // The seats are collected as 3, 1, 1, 2, 4 and sorted to 1, 1, 2, 3, 4. The two of rank 1 come
    // from different groups, so the checks on their tables below show whether the sort kept their
    // order.
    GuestTableManager& room = Room({
        Group(0, 0, {TableAt(0, 0, 0, {SeatAt(-1, 1, 3), SeatAt(1, 1, 1)}, {SeatAt(0, -2, 2, false)})}),
        Group(6, 0, {TableAt(0, 0, 0, {SeatAt(-1, 1, 1), SeatAt(1, 1, 2)}, {SeatAt(0, -2, 1, false)}),
                     TableAt(4, 0, 1, {SeatAt(0, 1, 4)})}),
    });
    ASSERT_EQ(room.seatList.size(), 5u);
    EXPECT_EQ(Ranks(room.seatList), (std::vector<int>{1, 1, 2, 3, 4}));
    EXPECT_EQ(room.seatList[0]->GetTable()->GetGuestTable(), room.guestTableList[0]);
    EXPECT_EQ(room.seatList[1]->GetTable()->GetGuestTable(), room.guestTableList[1]);
    EXPECT_EQ(Ranks(room.orderSeatList), (std::vector<int>{1, 2}));
    EXPECT_EQ(room.GetOrderTable(), room.orderSeatList[0]);

    // Guests take seats and leave in any order: the next one always gets the lowest free seat.
    for (Seat* seat : room.seatList)
        seat->SetIsSeating(true);
    // Every seat is taken now, the locked table's included, so the search has nothing left to
    // return.
    EXPECT_FALSE(room.TableCheck());
    EXPECT_EQ(room.TableSearch(), nullptr);
    room.seatList[2]->SetIsSeating(false);
    room.seatList[4]->SetIsSeating(false);
    EXPECT_EQ(room.TableSearch(), room.seatList[2]);
    // Freed last but ranked lowest: the search goes by rank, not by the time a seat became free.
    room.seatList[0]->SetIsSeating(false);
    EXPECT_EQ(room.TableSearch(), room.seatList[0]);
    EXPECT_FALSE(room.seatList[4]->gameObject().activeInHierarchy()) << "a locked table's seat counts as free";
}

// The group's picture is the one of the furthest table switched on so far, held to the list.
TEST_F(DiningRoomTest, TheGroupPictureFollowsTheFurthestOpenTable)
{
    // Setup opens the tables of index 0, which are the first two in the upper groups and none in
    // the last. The second group has three tables but two pictures, to reach the end of its list.
    GuestTableManager& room = Room({
        Group(0, 0, {TableAt(0, 0, 0, {}), TableAt(2, 0, 0, {}), TableAt(4, 0, 1, {})}, 3),
        Group(0, 4, {TableAt(0, 0, 0, {}), TableAt(2, 0, 0, {}), TableAt(4, 0, 1, {})}, 2),
        Group(0, -2, {TableAt(0, 0, 2, {}), TableAt(2, 0, 2, {})}, 2),
    });
    GuestTable& three = *room.guestTableList[0];
    GuestTable& two = *room.guestTableList[1];
    GuestTable& later = *room.guestTableList[2];
    const auto picture = [](const GuestTable& g) { return g.Renderer()->sprite(); };
    const auto shown = [](const GuestTable& g) {
        std::vector<bool> on;
        for (const Table* t : g.GetTables())
            on.push_back(t->gameObject().activeSelf());
        return on;
    };
    EXPECT_EQ(three.CurrentTableImageIndex(), 1);
    EXPECT_EQ(picture(three), GuestTable::GetGuestTableSprite("table_double_1_1"));
    EXPECT_EQ(shown(three), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(picture(later), nullptr) << "a group shows nothing until one of its tables opens";
    EXPECT_EQ(shown(later), (std::vector<bool>{false, false}));

    // Opens the third table, at place 2. The first group has a picture for it; the second stops at
    // place 1, its last.
    room.LoadTable(1);
    EXPECT_EQ(three.CurrentTableImageIndex(), 2);
    EXPECT_EQ(picture(three), GuestTable::GetGuestTableSprite("table_double_1_2"));
    EXPECT_EQ(picture(two), GuestTable::GetGuestTableSprite("table_double_1_1")) << "held to the last picture";
    // Loading an index that is already open must not take the picture back to an earlier table's.
    room.LoadTable(0);
    EXPECT_EQ(three.CurrentTableImageIndex(), 2);
    EXPECT_EQ(picture(three), GuestTable::GetGuestTableSprite("table_double_1_2"));
    room.LoadTable(2);
    EXPECT_EQ(shown(later), (std::vector<bool>{true, true}));
    EXPECT_EQ(picture(later), GuestTable::GetGuestTableSprite("table_double_1_1"));
}

// A group needs a picture to show; one without is a content error, and its tables still work.
TEST_F(DiningRoomTest, AGroupWithoutPicturesIsAnErrorAndShowsNothing)
{
    GuestTableManager& room = Room({Group(0, 0, {TableAt(0, 0, 0, {SeatAt(0, 1, 1)})}, 0)});
    EXPECT_TRUE(AnyError("has no picture"));
    const GuestTable& group = *room.guestTableList.at(0);
    EXPECT_EQ(group.Renderer()->sprite(), nullptr);
    EXPECT_TRUE(group.GetTables().at(0)->gameObject().activeSelf());
    EXPECT_EQ(room.TableSearch(), room.seatList.at(0));
}

TEST_F(DiningRoomTest, SeatsAndCountersDrawByHeightAndStandOnTheirWaypoints)
{
    GuestTableManager& room = Room({Group(2, 3.35f, {TableAt(0, 0, 0, {SeatAt(-1, -0.35f, 1, false), SeatAt(1, 0.65f, 2),
                                                                   SeatAt(0.5f, 0.65f, 3, false)})})});
    const Table& table = *room.guestTableList[0]->GetTables()[0];
    const Seat& plain = *table.SeatList()[0];
    const Seat& chair = *table.SeatList()[1];
    const Seat& between = *table.SeatList()[2];
    EXPECT_EQ(chair.Renderer()->sortingOrder, Seat::chairSortingOrder);
    EXPECT_EQ(plain.Renderer()->sortingOrder, -30 - 1);
    EXPECT_EQ(table.SeatCounter()->Renderer()->sortingOrder, -23);
    EXPECT_EQ(Seat::SortingOrderFor(2.35f, false), table.SeatCounter()->Renderer()->sortingOrder - 1)
        << "a counter draws one step in front of a seat at its height";
    EXPECT_EQ(plain.GetGuestBlockItem(), &grid.At(1, 3));
    EXPECT_EQ(chair.GetGuestBlockItem(), &grid.At(3, 4));
    // This seat is at (2.5, 4), halfway between two waypoints; the lookup gives null rather than
    // the nearest one.
    EXPECT_EQ(between.GetGuestBlockItem(), nullptr) << "a seat off the grid names no waypoint";
    EXPECT_EQ(plain.GetOrderCounterBlock(), nullptr) << "the counters at (2, 2.35) stand on no waypoint";
}

// One unlock index can be spread over groups, yet it gets a single box. The groups' points are (2,
// 0) and (8, 4), so the box stands at (5, 2).
TEST_F(DiningRoomTest, ABoxForTablesInTwoGroupsOpensThemAllAndThenTheCallbackOnce)
{
    GuestTableManager& room = Room({
        Group(0, 0, {TableAt(0, 0, 0, {SeatAt(0, 1, 1)}), TableAt(2, 0, 1, {SeatAt(0, 1, 2)})}),
        Group(8, 4, {TableAt(0, 0, 1, {SeatAt(0, 1, 3)})}, 2),
    });
    int called = 0;
    room.InitTable(1, [&] {
        ++called;
        EXPECT_TRUE(room.guestTableList[1]->GetTables()[0]->gameObject().activeSelf()) << "the tables come first";
    });
    ASSERT_EQ(room.tableBoxList.size(), 1u);
    TableBox& box = *room.tableBoxList[0];
    EXPECT_EQ(box.transform().position(), glm::vec3(5, 2, 0)) << "the midpoint of both groups' points";
    EXPECT_FALSE(room.guestTableList[0]->GetTables()[1]->gameObject().activeSelf());
    // Opening takes a number of frames, so the result is read only after the loop. The box goes
    // back to its pool instead of being destroyed, which keeps the reference usable for the last
    // check.
    box.Interact();
    for (int i = 0; i < 120; ++i)
        grid.Frame();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(room.guestTableList[0]->GetTables()[1]->gameObject().activeSelf());
    EXPECT_EQ(room.guestTableList[1]->CurrentTableImageIndex(), 0);
    EXPECT_TRUE(room.tableBoxList.empty());
    EXPECT_TRUE(box.InPool());
}

// The tables stand at x = 0, 4 and 8, so the last two give 6, while an average of all three would
// give 4. The group only returns the point and the action; the action is not run here.
TEST_F(DiningRoomTest, TheBoxPointOfOneGroupIsTheMidpointOfItsLastTwoTables)
{
    GuestTableManager& room = Room({Group(0, 0, {TableAt(0, 0, 3, {}), TableAt(4, 0, 3, {}), TableAt(8, 0, 3, {})})});
    const AddTableData data = room.guestTableList[0]->InitTable(3);
    EXPECT_EQ(data.centerPos, glm::vec3(6, 0, 0));
    ASSERT_TRUE(data.addTableAction);
    EXPECT_EQ(room.guestTableList[0]->Renderer()->sprite(), nullptr) << "nothing opens before the box does";
}

// An upgrade that names tables the layout does not have places no box and adds nothing.
TEST_F(DiningRoomTest, AnUnlockIndexThatNoTableBearsPlacesNothing)
{
    // The layout bears only index 0, so 5 matches no table; the callback must stay uncalled as
    // well, because no box exists to trigger it.
    GuestTableManager& room = Room({Group(0, 0, {TableAt(0, 0, 0, {SeatAt(0, 1, 1)})})});
    bool called = false;
    room.InitTable(5, [&] { called = true; });
    EXPECT_TRUE(room.tableBoxList.empty());
    EXPECT_FALSE(called);
    EXPECT_TRUE(AnyError("no dining table bears the unlock index 5"));
}

// Arrival means the order of the SetDeliverSeat calls: `second` is reported first and so comes
// first. With nobody waiting, the result has no value at all, rather than an empty list.
TEST_F(DiningRoomTest, ServedGuestsComeInArrivalOrderAndTheRoomEmptiesAtTheEnd)
{
    GuestTableManager& room = Room({Group(0, 0, {TableAt(0, 0, 0, {SeatAt(-1, 1, 1), SeatAt(1, 1, 2)})})});
    EXPECT_EQ(room.servingTable.get(), nullptr) << "no pass in this layout";
    EXPECT_FALSE(room.GetDeliverGuests().has_value());
    TestGuest& first = NewGuest(-1, 1);
    TestGuest& second = NewGuest(1, 1);
    room.SetDeliverSeat(second);
    room.SetDeliverSeat(first);
    EXPECT_EQ(room.GetDeliverGuests(), (std::vector<Guest*>{&second, &first}));
    room.RemoveDeliverGuest(second);
    EXPECT_EQ(room.GetDeliverGuests(), (std::vector<Guest*>{&first}));

    room.StartRoutine(room.Over());
    grid.Frame();
    EXPECT_TRUE(room.seatList.empty());
    EXPECT_TRUE(room.orderSeatList.empty());
    EXPECT_TRUE(room.guestTableList.empty());
    EXPECT_FALSE(room.GetDeliverGuests().has_value());
    // Sets the same manager up again after Over(); the single rank 7 shows that no seat of the
    // earlier room was left behind.
    Room({Group(0, 0, {TableAt(0, 0, 0, {SeatAt(0, 1, 7)})})});
    EXPECT_EQ(Ranks(room.seatList), (std::vector<int>{7}));
}

// The dispatcher asks every frame with one list it keeps: what the list held before never stays in it.
TEST_F(DiningRoomTest, AKeptListOfServedGuestsIsFilledAfresh)
{
    GuestTableManager& room = Room({Group(0, 0, {TableAt(0, 0, 0, {SeatAt(-1, 1, 1), SeatAt(1, 1, 2)})})});
    TestGuest& first = NewGuest(-1, 1);
    TestGuest& second = NewGuest(1, 1);
    // Starts with stale entries, one of them twice. The call must empty the list even when it
    // returns false, or the caller would go on serving guests who no longer wait.
    std::vector<Guest*> kept{&second, &first, &second};
    EXPECT_FALSE(room.FillDeliverGuests(kept));
    EXPECT_TRUE(kept.empty()) << "nobody waits";
    room.SetDeliverSeat(first);
    room.SetDeliverSeat(second);
    EXPECT_TRUE(room.FillDeliverGuests(kept));
    EXPECT_EQ(kept, (std::vector<Guest*>{&first, &second}));
    room.RemoveDeliverGuest(first);
    EXPECT_TRUE(room.FillDeliverGuests(kept));
    EXPECT_EQ(kept, (std::vector<Guest*>{&second}));
}

// When the first car leaves, every car behind it moves up one place; the new first car is served
// only once it stands at its place.
TEST_F(DiningRoomTest, TheCarsMoveUpOnePlaceWhenTheFirstLeaves)
{
    // Ranks 1, 2 and 3 stand at x = 8, 6 and 4, so the seat list runs from the front of the queue
    // to its back.
    GuestTableManager& room = Room({Group(0, 0,
                                          {TableAt(8, 0, 0, {SeatAt(0, 0, 1, false)}), TableAt(6, 0, 0, {SeatAt(0, 0, 2, false)}),
                                           TableAt(4, 0, 0, {SeatAt(0, 0, 3, false)})})},
                                   std::nullopt, true);
    std::vector<TestGuest*> cars;
    for (int i = 0; i < 3; ++i) {
        Seat& seat = *room.seatList[size_t(i)];
        TestGuest& car = NewGuest(seat.GetGuestBlockItem()->blockPosition.x, 0);
        car.JustMoveSeat(seat);
        cars.push_back(&car);
    }
    // The cars already stand on their places; these frames let their move routines end and set
    // `seating`.
    for (int i = 0; i < 10; ++i)
        grid.Frame();
    for (TestGuest* car : cars) {
        ASSERT_TRUE(car->seating);
        room.SetDeliverSeat(*car);
    }
    // All three cars were reported, but a drive-through hands out only the one at the front.
    EXPECT_EQ(room.GetDeliverGuests(), (std::vector<Guest*>{cars[0]}));
    cars[0]->mySeat->SetIsSeating(false);  // its last dish frees its place before it is dropped
    // The moving up happens inside this call: the seats below have changed hands before another
    // frame runs, while the cars themselves still have to drive there.
    room.RemoveDeliverGuest(*cars[0]);
    EXPECT_FALSE(room.driveThruChecking);
    EXPECT_EQ(cars[1]->mySeat.get(), room.seatList[0]);
    EXPECT_EQ(cars[2]->mySeat.get(), room.seatList[1]);
    EXPECT_EQ(room.seatList[0]->MyGuest(), cars[1]);
    EXPECT_TRUE(room.seatList[0]->IsSeating());
    EXPECT_TRUE(room.seatList[1]->IsSeating());
    EXPECT_FALSE(room.seatList[2]->IsSeating());
    // An empty list, not a missing value: cars are still waiting, but none may be served yet.
    EXPECT_EQ(room.GetDeliverGuests(), (std::vector<Guest*>{})) << "the new first car is still driving";
    for (int i = 0; i < 120; ++i)
        grid.Frame();
    EXPECT_TRUE(cars[1]->seating);
    EXPECT_EQ(room.GetDeliverGuests(), (std::vector<Guest*>{cars[1]}));

    // The next departure moves the last car up; the very last car's frees its place and moves nobody.
    cars[1]->mySeat->SetIsSeating(false);
    room.RemoveDeliverGuest(*cars[1]);
    EXPECT_EQ(cars[2]->mySeat.get(), room.seatList[0]);
    cars[2]->mySeat->SetIsSeating(false);
    room.RemoveDeliverGuest(*cars[2]);
    // With no car behind it there is no one to move up, so the car keeps pointing at the first
    // seat although that seat is now free.
    EXPECT_EQ(cars[2]->mySeat.get(), room.seatList[0]);
    for (const Seat* seat : room.seatList)
        EXPECT_FALSE(seat->IsSeating());
}

}  // namespace
}  // namespace tov
