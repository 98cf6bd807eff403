#include <gtest/gtest.h>
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/world/Camera.h"

namespace tov {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(Camera, MainIsTheEnabledCameraRegisteredLast)
{
    Scene scene;
    EXPECT_EQ(Camera::main(), nullptr);
    auto& first = scene.Create("first").AddComponent<Camera>();
    auto& second = scene.Create("second").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    second.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &second);
    scene.Destroy(second.gameObject());
    scene.FlushDestroyed();
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, ConvertsBetweenWorldCanvasScreenAndViewport)
{
    Scene scene;
    auto& camera = scene.Create("camera").AddComponent<Camera>();
    camera.orthographicSize = 8;  // 16 world units span the canvas's 1920
    camera.transform().SetPosition({2, 3, -10});
    Letterbox::SetCurrent(Letterbox({1080, 960}));  // a view of 540 x 960 pixels with bars

    // The camera's position is the canvas's centre; one world unit is 120 canvas units.
    EXPECT_EQ(camera.WorldToCanvasPoint({2, 3, 0}), glm::vec2(540, 960));
    EXPECT_EQ(camera.WorldToCanvasPoint({3, 4, 0}), glm::vec2(660, 1080));
    ExpectNear(camera.CanvasToWorld({660, 1080}), {3, 4, 0});
    // Screen points are game-view pixels from the bottom left: half the canvas units here.
    ExpectNear(camera.WorldToScreenPoint({3, 4, 0}), {330, 540, 10});
    ExpectNear(camera.ScreenToWorldPoint({330, 540, 10}), {3, 4, 0});
    ExpectNear(camera.WorldToViewportPoint({2, 3 + 8, 0}), {0.5f, 1, 10});
    ExpectNear(camera.ViewportToWorldPoint({0, 0, 10}), {2 - 4.5f, 3 - 8, 0});
    Letterbox::SetCurrent(Letterbox());
}

}  // namespace
}  // namespace tov
