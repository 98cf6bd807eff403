#include <gtest/gtest.h>
#include <optional>
#include <vector>
#include "engine/world/SpriteRenderer.h"
#include "foundation/util/SUtil.h"
#include "service/cooking/Food.h"
#include "service/guest/Guest.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "world/WaypointGrid.h"
#include "world/map/StageJsonData.h"

namespace tov {
namespace {

using testing_world::WaypointGrid;

struct Cook : MovingEntity {
    void Init() override {}
    void Setting() override {}
    void SetMoveData() override { moveSpeed = 3; }
};

struct TestGuest : Guest {
    void SetMoveData() override {}
};

/// A pass along the bottom row of a small grid: spot i lies at x = 2 i, its kitchen cat's waypoint
/// one above it and its floor cat's one below it. The cook stands on (0, 1), left of every spot.
class ServingTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        grid.Fill(-1, -1, 8, 1);
        grid.Build();
        cook = &grid.scene.Create("cook").AddComponent<Cook>();
        cook->InitMoveData(&grid.At(-1, 1));
    }
    void MakePass(int spots)
    {
        ServingTableJson json;
        json.position = {0, 0};
        for (int i = 0; i < spots; ++i)
            // The file's draw order of a spot is never used: a spot draws by its height.
            json.servingList.push_back({{float(2 * i), 0}, {"pass_spot_1", 77}, {0, 1}, {0, -1}});
        pass = &grid.scene.Create("ServingTable").AddComponent<ServingTable>();
        pass->Load(json);
        pass->Init();
    }
    Serving& Spot(size_t i) { return *pass->servingAreaList.at(i); }
    Food& MakeFood() { return grid.scene.Create("food").AddComponent<Food>(); }
    Guest& MakeGuest() { return grid.scene.Create("guest").AddComponent<TestGuest>(); }
    /// A kitchen dish laid down for the guest at the spot the pass picks.
    Food& LayDish(Guest& guest)
    {
        Food& food = MakeFood();
        Serving* spot = pass->GetNearServing(*cook);
        pass->ServingDataSetting(guest, food, cook, *spot);
        return food;
    }

    WaypointGrid grid;
    Cook* cook = nullptr;
    ServingTable* pass = nullptr;
};

TEST_F(ServingTableTest, SpotsBindTheirWaypointsAndStartEmpty)
{
    MakePass(3);
    ASSERT_EQ(pass->servingAreaList.size(), 3u);
    EXPECT_EQ(Spot(1).chefBlock.get(), &grid.At(2, 1));
    EXPECT_EQ(Spot(1).partBlock.get(), &grid.At(2, -1));
    EXPECT_EQ(Spot(2).foodCount, 0);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Spot(i).sr->sortingOrder, SUtil::GetSortingLayer(0)) << "by height, not the file's 77";
}

TEST_F(ServingTableTest, AKitchenDishGoesToTheEmptiestOfTheThreeNearestSpots)
{
    struct Case {
        int spots;
        std::vector<int> counts;  // dishes already booked on each spot, nearest first
        int chosen;
    };
    const Case cases[] = {
        {3, {2, 1, 1}, 1},     // fewest dishes, and the nearer of the two tied
        {3, {0, 0, 0}, 0},     // all empty: the nearest
        {4, {1, 1, 1, 0}, 0},  // the empty fourth spot is too far away
        {1, {5}, 0},           // a pass of one spot
        {2, {3, 1}, 1},        // a pass of two spots looks at both and no further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spots);
        MakePass(c.spots);
        for (size_t i = 0; i < c.counts.size(); ++i)
            Spot(i).foodCount = c.counts[i];
        Serving* chosen = pass->GetNearServing(*cook);
        ASSERT_EQ(chosen, &Spot(size_t(c.chosen)));
        EXPECT_EQ(chosen->foodCount, c.counts[size_t(c.chosen)] + 1)
            << "the place is booked while the cook walks";
        grid.scene.Destroy(pass->gameObject());
    }
}

TEST_F(ServingTableTest, APassWithoutSpotsGivesNone)
{
    MakePass(0);
    EXPECT_EQ(pass->GetNearServing(*cook), nullptr);
}

TEST_F(ServingTableTest, OnlyTheNewestDishOfASpotShowsUntilAFloorCatTakesIt)
{
    MakePass(1);
    Guest& first = MakeGuest();
    Guest& second = MakeGuest();
    Food& older = LayDish(first);
    Food& newer = LayDish(second);
    EXPECT_FALSE(older.IsVisible());
    EXPECT_TRUE(newer.IsVisible());
    EXPECT_EQ(Spot(0).foodCount, 2);

    // Handed out: off the pending list, but still on the spot and counted until the cat arrives.
    std::optional<ServingData> taken = pass->GetServingData(std::vector<Guest*>{&second});
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->food.get(), &newer);
    EXPECT_EQ(Spot(0).foodCount, 2);
    EXPECT_EQ(Spot(0).foodList.size(), 2u);

    pass->RemoveServingData(*taken);
    EXPECT_EQ(Spot(0).foodCount, 1);
    EXPECT_TRUE(older.IsVisible());
    EXPECT_TRUE(newer.IsVisible()) << "the carried dish shows in the cat's hands";
    // A second take of the same dish unbooks nothing.
    pass->RemoveServingData(*taken);
    EXPECT_EQ(Spot(0).foodCount, 1);
}

TEST_F(ServingTableTest, PendingDishesGoOutOldestFirstToTheGuestsThatWait)
{
    MakePass(3);
    Guest& first = MakeGuest();
    Guest& second = MakeGuest();
    Food& forFirst = LayDish(first);
    Food& forSecond = LayDish(second);
    Food& againSecond = LayDish(second);

    EXPECT_FALSE(pass->CheckServingData(std::nullopt));
    EXPECT_FALSE(pass->GetServingData(std::nullopt));
    EXPECT_FALSE(pass->CheckServingData(std::vector<Guest*>{}));
    // Only the second guest is seated: its dishes come first, the older of them before the newer.
    const std::vector<Guest*> waiting{&second};
    EXPECT_TRUE(pass->CheckServingData(waiting));
    EXPECT_EQ(pass->GetServingData(waiting)->food.get(), &forSecond);
    EXPECT_EQ(pass->GetServingData(waiting)->food.get(), &againSecond);
    EXPECT_FALSE(pass->CheckServingData(waiting));
    EXPECT_FALSE(pass->GetServingData(waiting));
    EXPECT_EQ(pass->GetServingData(std::vector<Guest*>{&second, &first})->food.get(), &forFirst);
    EXPECT_TRUE(pass->servingDataList.empty());
}

}  // namespace
}  // namespace tov
