// A steady frame, drawn, allocates nothing: on the main screen and with a popup open. The driver's
// own counter counts the main thread's allocations over a few frames.
#include <gtest/gtest.h>
#include <vector>
#include "Allocations.h"
#include "drive/DriveTest.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

using SteadyFrameTest = DriveTest;

TEST_F(SteadyFrameTest, TheMainScreenAndTheSettingsAllocateNothingAFrame)
{
    // Well clear of the save's half-minute check, which writes the save's text when it comes.
    Drive("wait 1");
    // The stage is drawn behind the screens: its floor, walls and furniture are in every frame.
    const Stage* stage = StageManager::Instance().currentStage.get();
    ASSERT_TRUE(stage && stage->gameObject().activeInHierarchy()) << "a stage is built";
    std::vector<Renderer*> scenery;
    stage->gameObject().GetComponentsInChildren(scenery);
    ASSERT_GT(scenery.size(), 10u) << "the stage shows its pictures";
    EXPECT_EQ(Drive("bench 1")["allocationsPerFrame"], 0) << "on the main screen";
    Drive("tap InGamePanel/settingButton");
    Drive("wait 1.2");
    EXPECT_EQ(Drive("bench 1")["allocationsPerFrame"], 0) << "with the settings open";
}

// A figure that changes, as the coin labels do at every payment, is laid out again into the lists
// and the buffer it and the labels before it have grown: once they fit, no allocation.
TEST_F(SteadyFrameTest, ALabelWrittenAnewKeepsItsBuffers)
{
    Text& figure = Scene::Current()->Create("figure", nullptr, true).AddComponent<Text>();
    const char* figures[] = {"1,234", "5,678", "9,012"};
    for (const char* text : figures) {
        figure.SetText(text);
        ASSERT_GT(figure.preferredSize().x, 0) << "laid out by the real text layer";
    }
    const size_t before = ThreadAllocationCount();
    for (int i = 0; i < 30; ++i) {
        figure.SetText(figures[i % 3]);
        figure.preferredSize();
    }
    EXPECT_EQ(ThreadAllocationCount() - before, 0u);
}

}  // namespace
}  // namespace tov
