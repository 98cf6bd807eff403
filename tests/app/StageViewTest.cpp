// The stage viewer of test builds, over every stage the game ships.
#include <gtest/gtest.h>
#include "app/game/StageViewScene.h"
#include "app/game/StageViewer.h"
#include "app/game/StageViewWalker.h"
#include <optional>
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "support_game/GameAssets.h"
#include "world/box/AddBox.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "world/daylight/DayLight.h"
#include "world/path/AStarManager.h"

namespace tov {
namespace {

constexpr float kFrame = 1.f / 30;

// Each stage builds without an error line, and its cat walks: it leaves the start block and keeps
// finding its way from standing spot to standing spot.
TEST(StageViewTest, EveryStageShowsAndItsCatWalksWithoutAnError)
{
    Scene scene;
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    Log::SetQuiet(true);
    BuildStageViewScene(scene, 1, 1);
    StageViewer* viewer = scene.FindObjectOfType<StageViewer>();
    ASSERT_NE(viewer, nullptr);
    int shown = 0;
    for (int area = 1; area <= StageViewer::kAreas; ++area)
        for (int stage = 1; stage <= StageViewer::kStagesPerArea; ++stage) {
            SCOPED_TRACE(std::to_string(area) + "_" + std::to_string(stage));
            Log::ClearErrors();
            viewer->Show(area, stage);
            ASSERT_NE(AStarManager::Instance().board(), nullptr);
            ++shown;
            StageViewWalker* walker = scene.FindObjectOfType<StageViewWalker>();
            ASSERT_NE(walker, nullptr);
            const glm::vec3 start = walker->transform().position();
            for (int i = 0; i < int(8 / kFrame); ++i) {
                Time::Advance(kFrame);
                scene.Update();
            }
            EXPECT_NE(walker->transform().position(), start);
            EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
        }
    EXPECT_EQ(shown, StageViewer::kAreas * StageViewer::kStagesPerArea);
    Log::SetQuiet(false);
}

// The first stage's walker starts in the dim light at the door and walks into the window's light:
// the stage's zones dim it and then light it again, its alpha kept.
TEST(StageViewTest, TheStagesZonesDimTheWalkerAndLightItAgain)
{
    Scene scene;
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    Log::SetQuiet(true);
    BuildStageViewScene(scene, 1, 1);
    StageViewWalker* walker = scene.FindObjectOfType<StageViewWalker>();
    ASSERT_NE(walker, nullptr);
    DayLight* light = walker->gameObject().GetComponentInChildren<DayLight>();
    ASSERT_NE(light, nullptr);
    std::vector<bool> states{light->light.curIsLight};
    for (int i = 0; i < int(4 / kFrame); ++i) {
        Time::Advance(kFrame);
        scene.Update();
        if (light->light.curIsLight != states.back())
            states.push_back(light->light.curIsLight);
    }
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(light->meshRenderer->color, light->light.curRender);
    Log::SetQuiet(false);
}

// A finger on a cat box reaches it through the game's touch of the map; a second tap while it opens
// seats no second cat.
TEST(StageViewTest, ATapOnABoxOpensItThroughTheMapsTouchAndRunsItsActionOnce)
{
    Scene scene;
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    Log::SetQuiet(true);
    BuildStageViewScene(scene, 1, 2);
    Input::SetOutputToCanvas({1, 1}, {0, 0}, Canvas::kReferenceSize.y);
    const Camera& camera = *Camera::main();
    CatBox* box = nullptr;
    glm::vec2 point{0, 0};
    scene.ForEach([&](GameObject& o) {
        CatBox* candidate = o.GetComponent<CatBox>();
        if (box || !candidate)
            return;
        const glm::vec2 at = camera.WorldToCanvasPoint(o.transform().position() + glm::vec3(0, 0.6f, 0));
        if (at.x > 0 && at.x < Canvas::kReferenceSize.x && at.y > 0 && at.y < Canvas::kReferenceSize.y) {
            box = candidate;
            point = {at.x, Canvas::kReferenceSize.y - at.y};
        }
    });
    ASSERT_NE(box, nullptr);
    const auto frame = [&scene](std::optional<InputEvent::Kind> input, glm::vec2 where) {
        Input::BeginFrame();
        if (input)
            Input::Feed({.kind = *input, .position = where, .wheel = 0, .key = {}});
        Time::Advance(kFrame);
        scene.Update();
    };
    const auto tap = [&] {
        frame(InputEvent::Kind::PointerDown, point);
        frame(std::nullopt, point);
        frame(InputEvent::Kind::PointerUp, point);
    };
    const auto seated = [&scene] {
        int cats = 0;
        scene.ForEach([&cats](GameObject& o) { cats += o.name == "new cat"; });
        return cats;
    };
    tap();
    EXPECT_TRUE(box->isOpen);
    tap();
    for (int i = 0; i < 60; ++i)
        frame(std::nullopt, point);
    EXPECT_TRUE(box->InPool());
    EXPECT_EQ(seated(), 1);
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace tov
