#include <gtest/gtest.h>
#include <string>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/WorldDialogUI.h"
#include "support_game/GameAssets.h"
#include "support_game/TestTables.h"

namespace tov {
namespace {

/// The tutorial's speech bubbles over a map object, with the game's bubble template and one text.
class WorldDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        tables.Set("Define", "[]");
        tables.Set("LocalKey", R"([{"Key": "tutorial_15", "US": "A new friend!"}])");
        ASSERT_TRUE(tables.Run(Global::Init()));
    }
    void TearDown() override { Log::SetQuiet(false); }
    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }
    /// Runs frames of game time.
    void Seconds(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.f / 60) {
            Time::Advance(1.f / 60);
            tables.scene.Update();
        }
    }

    TestTables tables;
    Transform& speaker = tables.scene.Create("speaker").transform();
};

// A bubble with a delay waits hidden, then shows its text at the offset for its duration and goes by
// itself, leaving the list of live bubbles; one destroyed by its caller leaves the list too.
TEST_F(WorldDialogTest, ABubbleShowsAfterItsDelayAndGoesAfterItsDuration)
{
    Ref<WorldDialogUI> bubble = Tutorial().SetDialog("tutorial_15", speaker, 0.25f, 0.65f, 1, 2);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->gameObject().parent(), &speaker.gameObject());
    Seconds(0.9f);
    EXPECT_FALSE(bubble->gameObject().activeSelf()) << "hidden during its delay";
    EXPECT_TRUE(Tutorial().dialogList.empty());
    Seconds(0.2f);
    ASSERT_TRUE(bubble->gameObject().activeSelf());
    ASSERT_TRUE(bubble->text);
    EXPECT_EQ(bubble->text->text(), "A new friend!");
    EXPECT_FLOAT_EQ(bubble->transform().localPosition().x, 0.25f);
    EXPECT_FLOAT_EQ(bubble->transform().localPosition().y, 0.65f);
    EXPECT_EQ(Tutorial().dialogList.size(), 1u);
    Seconds(1.8f);
    EXPECT_TRUE(bubble) << "its duration counts from when it shows";
    Seconds(0.3f);
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(Tutorial().dialogList.empty());

    Ref<WorldDialogUI> kept = Tutorial().SetDialog("tutorial_15", speaker, 0, 0, 0, 0);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->gameObject().activeSelf()) << "no delay: at once";
    Seconds(5);
    ASSERT_TRUE(kept) << "no duration: it stays";
    tables.scene.Destroy(kept->gameObject());
    Seconds(0.1f);
    EXPECT_TRUE(Tutorial().dialogList.empty());
}

// A wait runs its action once its condition holds and its delay has passed, and a delayed call runs
// after its delay, each once.
TEST_F(WorldDialogTest, WaitsRunTheirActionOnceAfterTheConditionAndTheDelay)
{
    bool open = false;
    int waited = 0, delayed = 0;
    Tutorial().WaitUntilFunc([&] { return open; }, [&] { ++waited; }, 0.5f);
    Tutorial().DelayFunc([&] { ++delayed; }, 1);
    Seconds(0.9f);
    EXPECT_EQ(delayed, 0);
    open = true;
    Seconds(0.4f);
    EXPECT_EQ(delayed, 1);
    EXPECT_EQ(waited, 0) << "the condition held, the delay has not passed";
    Seconds(0.3f);
    EXPECT_EQ(waited, 1);
    Seconds(2);
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(delayed, 1);
}

}  // namespace
}  // namespace tov
