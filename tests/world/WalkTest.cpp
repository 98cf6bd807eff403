#include <gtest/gtest.h>
#include "foundation/save/DataManager.h"
#include "progression/boost/EfficientSystem.h"
#include "world/WaypointGrid.h"
#include "world/move/MovingEntity.h"

namespace tov {
namespace {

using testing_world::WaypointGrid;

struct Walker : MovingEntity {
    void Init() override {}
    void Setting() override {}
    void SetMoveData() override { moveSpeed = 3; }
    void ArriveNextBlock() override { ++reached; }
    int reached = 0;
};

struct CatWalker : Walker {
    bool WalksAsCat() const override { return true; }
};

class WalkTest : public testing::Test {
protected:
    void SetUp() override
    {
        grid.Fill(0, 0, 4, 0);
        grid.Build();
        Time::Advance(1.f / 60);  // the walk's first step runs inside Move, on this frame's time
        walker = &grid.scene.Create("walker").AddComponent<Walker>();
        walker->SetMoveData();
        Place(0, 0);
    }
    void Place(float x, float y)
    {
        walker->transform().SetPosition({x, y, 0});
        walker->InitMoveData(AStarManager::GetBlockItem(glm::vec3(x, y, 0)));
    }
    /// Runs frames until the walker arrives or the limit passes; the frames it took.
    int RunUntil(const int& arrivals, int goal, int limit = 2000)
    {
        int frames = 0;
        while (arrivals < goal && frames < limit) {
            grid.Frame();
            ++frames;
        }
        return frames;
    }
    float X() const { return walker->transform().position().x; }

    WaypointGrid grid;
    Walker* walker = nullptr;
    int arrivals = 0;
    int steps = 0;
};

TEST_F(WalkTest, WalksThePathAndStandsExactlyOnTheEnd)
{
    walker->Move([this] { ++arrivals; }, &grid.At(3, 0), [this] { ++steps; });
    const int frames = RunUntil(arrivals, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(walker->transform().position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(walker->currentBlock.get(), &grid.At(3, 0));
    EXPECT_TRUE(walker->myBlockList.empty());
    EXPECT_FALSE(walker->IsMoving());
    // Three units at three a second: about a second of frames.
    EXPECT_NEAR(frames, 60, 4);
    EXPECT_GT(steps, 50);
    for (int i = 0; i < 10; ++i)
        grid.Frame();
    EXPECT_EQ(arrivals, 1);
}

TEST_F(WalkTest, AWalkToTheWaypointStoodOnArrivesOnceWithoutMoving)
{
    walker->Move([this] { ++arrivals; }, &grid.At(0, 0), [] {});
    EXPECT_LT(RunUntil(arrivals, 1), 6);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(walker->transform().position(), glm::vec3(0, 0, 0));
}

TEST_F(WalkTest, AHeldWalkerStaysPutButKeepsStepping)
{
    walker->Move([this] { ++arrivals; }, &grid.At(2, 0), [this] { ++steps; });
    grid.Frame();
    walker->movable = false;
    const float held = X();
    steps = 0;
    for (int i = 0; i < 30; ++i)
        grid.Frame();
    EXPECT_EQ(X(), held);
    EXPECT_EQ(steps, 30);
    walker->movable = true;
    RunUntil(arrivals, 1);
    EXPECT_EQ(walker->transform().position(), glm::vec3(2, 0, 0));
}

TEST_F(WalkTest, TheSpeedBoostDoublesTheStepAndStillEndsOnTheWaypoint)
{
    auto& boosts = DataManager::GetSaveData().efficientSystemSaveData;
    const auto before = boosts.speedBuffTime;
    boosts.speedBuffTime = 100;
    walker->Move([this] { ++arrivals; }, &grid.At(4, 0), [] {});
    grid.Frame();
    EXPECT_NEAR(X(), 2 * (2 * 3.f / 60), 1e-4);  // two steps: in Move and in the first frame
    const int frames = RunUntil(arrivals, 1);
    boosts.speedBuffTime = before;
    EXPECT_EQ(walker->transform().position(), glm::vec3(4, 0, 0));
    EXPECT_NEAR(frames, 40, 6);
}

// The last leg, from the frame that reached the end to standing on it, calls no step action and
// waits while the walker is held; let go, it ends exactly on the waypoint and arrives once. The
// walker is held by its step action in the very frame that reaches the end.
TEST_F(WalkTest, TheLastLegTakesNoStepsAndWaitsWhileHeld)
{
    walker->Move([this] { ++arrivals; }, &grid.At(2, 0), [this] {
        ++steps;
        if (2 - X() <= walker->moveSpeed * Time::deltaTime())
            walker->movable = false;
    });
    for (int i = 0; i < 200 && walker->movable; ++i)
        grid.Frame();
    ASSERT_FALSE(walker->movable);
    const int stepped = steps;
    const float held = X();
    for (int i = 0; i < 30; ++i)
        grid.Frame();
    EXPECT_EQ(walker->currentBlockIndex, walker->totalBlockIndex);
    EXPECT_EQ(walker->moveDir, glm::vec3(0));
    EXPECT_EQ(steps, stepped);
    EXPECT_EQ(X(), held);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(walker->IsMoving());
    walker->movable = true;
    EXPECT_LT(RunUntil(arrivals, 1), 5);
    EXPECT_EQ(steps, stepped);
    EXPECT_EQ(walker->transform().position(), glm::vec3(2, 0, 0));
}

// `isBack` tells the waypoint ahead lies straight above: up a column yes, along a row no.
TEST_F(WalkTest, IsBackWhileTheWaypointAheadLiesStraightAbove)
{
    grid.Add(0, 1);
    grid.Add(0, 2);
    grid.Build();
    Place(0, 0);
    walker->Move([this] { ++arrivals; }, &grid.At(0, 2), [] {});
    grid.Frame();
    EXPECT_TRUE(walker->isBack);
    RunUntil(arrivals, 1);
    Place(0, 0);
    walker->Move([this] { ++arrivals; }, &grid.At(3, 0), [] {});
    grid.Frame();
    EXPECT_FALSE(walker->isBack);
}

// While the boost runs a cat steps at the cats' rate and anyone else at the guests'.
TEST_F(WalkTest, CatsStepAtTheCatsBoostRateAndOthersAtTheGuests)
{
    auto& boosts = DataManager::GetSaveData().efficientSystemSaveData;
    EfficientSystem& rates = EfficientSystem::Instance();
    const auto before = boosts.speedBuffTime;
    const float catsBefore = rates.catsMoveSpeedRate;
    const float guestsBefore = rates.guestsMoveSpeedRate;
    boosts.speedBuffTime = 100;
    rates.catsMoveSpeedRate = 2;
    rates.guestsMoveSpeedRate = 3;
    Walker& cat = grid.scene.Create("cat").AddComponent<CatWalker>();
    cat.SetMoveData();
    grid.Frame();  // both have started
    for (Walker* w : {walker, &cat}) {
        w->transform().SetPosition({0, 0, 0});
        w->InitMoveData(&grid.At(0, 0));
        w->Move([] {}, &grid.At(4, 0), [] {});
    }
    grid.Frame();
    const float step = 3.f / 60;
    EXPECT_NEAR(X(), 2 * 3 * step, 1e-4);
    EXPECT_NEAR(cat.transform().position().x, 2 * 2 * step, 1e-4);
    boosts.speedBuffTime = before;
    rates.catsMoveSpeedRate = catsBefore;
    rates.guestsMoveSpeedRate = guestsBefore;
}

// Re-targeting keeps the running walk's actions; a walk started from an arrival action takes its own.
TEST_F(WalkTest, ActionsOfAReTargetedWalkStayAndAnArrivalMayStartTheNext)
{
    int second = 0;
    walker->Move([this] { ++arrivals; }, &grid.At(4, 0), [] {});
    grid.Frame();
    walker->Move([&second] { ++second; }, &grid.At(2, 0), [] {});
    RunUntil(arrivals, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(walker->transform().position(), glm::vec3(2, 0, 0));

    int third = 0;
    walker->Move([&] { walker->Move([&third] { ++third; }, &grid.At(0, 0), [] {}); }, &grid.At(3, 0), [] {});
    RunUntil(third, 1);
    EXPECT_EQ(third, 1);
    EXPECT_EQ(walker->transform().position(), glm::vec3(0, 0, 0));
}

// A step action may re-target the walk it belongs to: the old walk stops there and then.
TEST_F(WalkTest, AStepActionMayReTargetItsOwnWalk)
{
    bool turned = false;
    walker->Move([this] { ++arrivals; }, &grid.At(4, 0), [&] {
        if (!turned && X() > 0.5f) {
            turned = true;
            walker->Move(nullptr, &grid.At(0, 0), nullptr);
        }
    });
    RunUntil(arrivals, 1);
    EXPECT_TRUE(turned);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(walker->transform().position(), glm::vec3(0, 0, 0));
}

// With no path the walker heads straight for the destination; with no destination waypoint it
// arrives where it stands; absent actions are simply not called.
TEST_F(WalkTest, WalksThatFindNoPathStillArrive)
{
    BlockItem& island = grid.Add(2, 3);  // not on the board: added after it was built
    island.Init();
    walker->Move([this] { ++arrivals; }, &island, nullptr);
    RunUntil(arrivals, 1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(walker->transform().position(), glm::vec3(2, 3, 0));

    walker->Move([this] { ++arrivals; }, nullptr, [] {});
    RunUntil(arrivals, 2, 10);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(walker->transform().position(), glm::vec3(2, 3, 0));

    walker->Move(nullptr, &grid.At(1, 0), nullptr);
    for (int i = 0; i < 200; ++i)
        grid.Frame();
    EXPECT_FALSE(walker->IsMoving());
}

TEST_F(WalkTest, ResetStopsWithoutArriving)
{
    walker->ResetMoveData();
    EXPECT_TRUE(walker->myBlockList.empty());
    walker->Move([this] { ++arrivals; }, &grid.At(4, 0), [] {});
    grid.Frame();
    walker->Resetting();
    for (int i = 0; i < 200; ++i)
        grid.Frame();
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(walker->IsMoving());
    EXPECT_TRUE(walker->myBlockList.empty());
    EXPECT_EQ(walker->currentBlock.get(), &grid.At(1, 0));
}

}  // namespace
}  // namespace tov
