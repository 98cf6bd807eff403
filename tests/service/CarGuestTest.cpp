#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "service/guest/CarGuest.h"
#include "world/WaypointGrid.h"
#include "world/path/BlockItem.h"

namespace tov {
namespace {

/// A car at a fixed speed, without a spawner.
class TestCar : public CarGuest {
public:
    void SetMoveData() override { moveSpeed = 2; }
};

// A lane that runs right, turns down at a corner waypoint and runs down again: the car shows its
// right view, steps through the turn in proportion to the distance covered on the diagonal, keeps
// the last frame to the next waypoint, then drives on seen from behind.
TEST(CarGuestTest, ACornerPlaysTheTurnInStepWithTheDistanceAndEndsOnItsLastFrame)
{
    testing_world::WaypointGrid grid;
    const std::vector<std::pair<float, float>> lane{{0, 0}, {1, 0}, {2, 0}, {3, -1}, {3, -2}, {3, -3}};
    for (const auto [x, y] : lane)
        grid.Add(x, y);
    grid.Build();
    grid.Frame();
    grid.At(2, 0).rotationStartPoint = true;

    Sprite right{"right"}, back{"back"}, turnA{"turnA"}, turnB{"turnB"}, other{"other"};
    GameObject& object = grid.scene.Create("Car");
    GameObject& body = grid.scene.Create("body", &object);
    body.AddComponent<SpriteRenderer>();
    auto& car = object.AddComponent<TestCar>();
    car.right = &right;
    car.back = &back;
    car.rightToBack = {&turnA, &turnB, &back};
    car.backToRight = {&other};
    car.SetMoveData();
    car.InitMoveData(&grid.At(0, 0));
    object.transform().SetPosition({0, 0, 0});

    bool arrived = false;
    car.Move([&arrived] { arrived = true; }, &grid.At(3, -3), [&car] { car.CarStep(); });
    // Record each picture change with where the car stood.
    std::vector<std::string> seen;
    std::vector<float> at;
    for (int i = 0; i < 600 && !arrived; ++i) {
        grid.Frame();
        const Sprite* shown = car.Renderer()->sprite();
        const std::string name = shown ? shown->name : "";
        if (seen.empty() || seen.back() != name) {
            seen.push_back(name);
            at.push_back(object.transform().position().x);
        }
    }
    ASSERT_TRUE(arrived);
    EXPECT_EQ(seen, (std::vector<std::string>{"right", "turnA", "turnB", "back"}));
    // Each turn frame covers a third of the diagonal from x = 2 to x = 3.
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(at[1], 2.0f, 0.05f);
    EXPECT_NEAR(at[2], 2.0f + 1.f / 3, 0.05f);
    EXPECT_NEAR(at[3], 2.0f + 2.f / 3, 0.05f);
}

}  // namespace
}  // namespace tov
