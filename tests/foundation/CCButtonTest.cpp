#include <gtest/gtest.h>
#include "world/stage/StageManager.h"
#include <cmath>
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/widgets/CCButton.h"
#include "progression/tutorial/TutorialManager.h"

namespace tov {
namespace {

// The cooking table's set-up: one action at the press, seven more 0.15 s apart, then every 0.05 s.
constexpr float kSlow = 0.15f;
constexpr int kSlowRepeats = 7;
constexpr float kStep = 0.02f;

class CCButtonTest : public ::testing::Test {
protected:
    CCButtonTest()
    {
        Time::Reset();  // the press frame then adds no time of its own
        holder.AddComponent<Button>();
        cc.Init(kSlow, kSlowRepeats, [this] { ++actions; });
    }
    ~CCButtonTest() override { Time::Reset(); }

    void Hold(float seconds, float dt = kStep)
    {
        for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) {
            Time::Advance(dt);
            scene.Update();
        }
    }
    void SetStage(int area, int stage)
    {
        DataManager::GetSaveData().gameSaveData.Area = area;
        DataManager::GetSaveData().gameSaveData.Stage = stage;
        StageManager::Instance().currentAreaCount = area;
        StageManager::Instance().currentStageCount = stage;
    }
    Button& button() { return *holder.GetComponent<Button>(); }

    Scene scene;
    GameObject& holder = scene.Create("button", nullptr, true);
    CCButton& cc = holder.AddComponent<CCButton>();
    int actions = 0;
};

TEST_F(CCButtonTest, RepeatsSlowlyThenFastAndCatchesUpAfterALongFrame)
{
    cc.OnPointerDown({});
    EXPECT_EQ(actions, 1);
    Hold(1.0f);
    EXPECT_EQ(actions, 1 + 6);  // repeats at 0.15 … 0.90 s
    Hold(0.66f);                // 1.66 s
    EXPECT_EQ(cc.checkCount(), 19);
    Hold(0.06f);  // 1.72 s: the 20th came at 1.70 s
    EXPECT_EQ(cc.checkCount(), 20);
    cc.OnPointerUp({});
    Hold(1);
    EXPECT_EQ(cc.checkCount(), 20);
    EXPECT_FALSE(cc.IsRepeating());

    // One frame of 1.575 s from a new press: seven slow repeats (to 1.05 s), then ten fast ones.
    cc.OnPointerDown({});
    EXPECT_EQ(cc.checkCount(), 0);
    Hold(1.575f, 1.575f);
    EXPECT_EQ(cc.checkCount(), 17);
}

TEST_F(CCButtonTest, ALongHoldOffersThePackageFromAreaOneStageSix)
{
    struct Case {
        int area, stage;
        float held;
        bool offer;
    };
    const Case cases[] = {
        {1, 5, 1.72f, false}, {1, 6, 1.72f, true}, {2, 1, 1.72f, true}, {2, 1, 1.66f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << "-" << c.stage << " held " << c.held);
        SetStage(c.area, c.stage);
        cc.OnPointerDown({});
        Hold(c.held);
        EXPECT_EQ(cc.LongHoldCondition(), c.offer);
        cc.OnPointerUp({});
        EXPECT_FALSE(cc.IsRepeating());
    }
    SetStage(1, 1);
}

TEST_F(CCButtonTest, StopsWhenTheButtonLocksOrTheTutorialShows)
{
    // The third action locks the button in the middle of a long frame.
    cc.Init(kSlow, kSlowRepeats, [this] {
        if (++actions == 3)
            button().SetInteractable(false);
    });
    cc.OnPointerDown({});
    Hold(1, 1);
    EXPECT_EQ(actions, 3);
    EXPECT_TRUE(cc.IsRepeating());  // it notices on its next frame
    Hold(kStep);
    EXPECT_FALSE(cc.IsRepeating());
    button().SetInteractable(true);
    cc.OnPointerUp({});  // nothing to release
    Hold(1);
    EXPECT_EQ(actions, 3);

    GameObject& panel = scene.Create("tutorial", nullptr, true);
    TutorialManager::Instance().tutoPanel = &panel;
    cc.OnPointerDown({});
    EXPECT_EQ(actions, 4);
    EXPECT_FALSE(cc.IsRepeating());
    TutorialManager::Instance().tutoPanel = nullptr;
}

TEST_F(CCButtonTest, IgnoresPressesOnALockedButtonAndRunsWithoutAnAction)
{
    button().SetInteractable(false);
    cc.OnPointerDown({});
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(cc.IsRepeating());
    button().SetInteractable(true);
    cc.Init(kSlow, kSlowRepeats, nullptr);
    cc.OnPointerDown({});
    cc.OnPointerDown({});  // a second press while repeating changes nothing
    Hold(0.5f);
    EXPECT_EQ(cc.checkCount(), 3);
}

}  // namespace
}  // namespace tov
