// The stage viewer of test builds, over every stage the game ships.
#include <gtest/gtest.h>
#include "app/game/StageViewScene.h"
#include "app/game/StageViewer.h"
#include "app/game/StageViewWalker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support_game/GameAssets.h"
#include "world/box/AddBox.h"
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

}  // namespace
}  // namespace tov
