/*
 * Steps a scene through fixed time slices and checks the tween widgets at chosen moments against
 * values worked out by hand. Run advances the shared clock and then updates the scene, once per
 * slice. Widgets that read their settings or start values on waking are built on a switched-off
 * object and switched on afterwards. The last tests run curve moves as routines on a separate host
 * component.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/ui/widgets/AnimScript.h"
#include "foundation/ui/widgets/BezierMove.h"
#include "foundation/ui/widgets/ButtonColorTween.h"
#include "foundation/ui/widgets/TweenButton.h"
#include "foundation/ui/widgets/UIMoveTween.h"
#include "foundation/ui/widgets/UIScaleTween.h"
#include "foundation/ui/widgets/UIUpgradeIconTween.h"

namespace tov {
namespace {

struct Host : Component {};

class TweenWidgetsTest : public ::testing::Test {
protected:
    // The clock is global, so it is reset on both sides of a test.
    TweenWidgetsTest() { Time::Reset(); }
    ~TweenWidgetsTest() override { Time::Reset(); }

    void Run(float seconds, float dt)
    {
        // Rounds the number of slices: 0.15 / 0.05 may come out just below 3 in floating point,
        // and cutting it off would lose a frame.
        for (int i = 0, n = int(std::lround(seconds / dt)); i < n; ++i) {
            Time::Advance(dt);
            scene.Update();
        }
    }
    // A switched-off UI object, so that fields can be set before the component wakes.
    GameObject& Sleeping(const char* name)
    {
        // The tests cast the transform of such objects to RectTransform, which rests on the `true`
        // given here.
        GameObject& o = scene.Create(name, nullptr, true);
        o.SetActive(false);
        return o;
    }

    Scene scene;
};

TEST_F(TweenWidgetsTest, TweenButtonBouncesOnEachClickAndStartsOverOnAClickMidway)
{
    GameObject& o = scene.Create("button", nullptr, true);
    Button& button = o.AddComponent<Button>();
    TweenButton& tb = o.AddComponent<TweenButton>();
    EXPECT_FLOAT_EQ(tb.sequence().Duration(), 0.25f);
    Run(0.5f, 0.05f);
    EXPECT_EQ(o.transform().localScale(), glm::vec3(1));  // built paused
    // Scales after each 0.05 s: down to 0.9, up to 1.05 over two slices, 0.95, then 1. Half way
    // up, an ease-out has covered 0.75 of the rise of 0.15, giving 1.0125.
    const float expected[] = {0.9f, 0.9f + 0.15f * 0.75f, 1.05f, 0.95f, 1};
    // The second round shows that a finished bounce can be played again.
    for (int round = 0; round < 2; ++round) {
        button.onClick.Invoke();
        for (float scale : expected) {
            Run(0.05f, 0.05f);
            EXPECT_FLOAT_EQ(o.transform().localScale().x, scale);
        }
    }
    button.onClick.Invoke();
    Run(0.15f, 0.05f);
    // Clicked at 0.15 s, with the scale at 1.05. Going on would give 0.95 after the next slice;
    // starting over gives 0.9.
    button.onClick.Invoke();
    Run(0.05f, 0.05f);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 0.9f);
}

TEST_F(TweenWidgetsTest, ButtonColorTweenTintsOnlyAnInteractablePressAndAlwaysRestores)
{
    GameObject& o = Sleeping("tinted");
    Image& image = o.AddComponent<Image>();
    // Set before the object wakes, because the tween takes this colour as the one to restore.
    image.color = Color::Hex(0x80C0FF);
    Button& button = o.AddComponent<Button>();
    ButtonColorTween& tint = o.AddComponent<ButtonColorTween>();
    tint.pressed = Color::Hex(0x404040);
    o.SetActive(true);
    EXPECT_EQ(tint.origin(), Color::Hex(0x80C0FF));
    tint.OnPointerDown({});
    Run(0.1f, 0.05f);
    EXPECT_EQ(image.color, tint.pressed);
    tint.OnPointerUp({});
    Run(0.1f, 0.05f);
    EXPECT_EQ(image.color, tint.origin());
    button.SetInteractable(false);
    tint.OnPointerDown({});
    Run(0.1f, 0.05f);
    EXPECT_EQ(image.color, tint.origin());
    // Stands for a button that is disabled while held down: the release must still bring the
    // colour back, although a press would no longer tint.
    image.color = tint.pressed;
    tint.OnPointerUp({});
    Run(0.1f, 0.05f);
    EXPECT_EQ(image.color, tint.origin());
}

TEST_F(TweenWidgetsTest, MoveAndScaleTweensSwayFromTheirStartEachTimeTheyAreSwitchedOn)
{
    GameObject& o = Sleeping("swaying");
    auto& rt = static_cast<RectTransform&>(o.transform());
    rt.anchoredPosition = {10, 0};
    auto& move = o.AddComponent<UIMoveTween>();
    move.target = {10, 50};
    // With linear easing the values at half time are plain midpoints: 25 between 0 and 50, 1.5
    // between 1 and 2.
    move.ease = Ease::Linear;
    auto& scale = o.AddComponent<UIScaleTween>();
    scale.target = {2, 2, 1};
    scale.ease = Ease::Linear;
    o.SetActive(true);
    Run(0.2f, 0.05f);
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(10, 50));
    EXPECT_EQ(rt.localScale(), glm::vec3(2, 2, 1));
    Run(0.3f, 0.05f);  // 0.5 s: half way back out
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 25);
    o.SetActive(false);
    // Time passes while the object is off, and neither tween may move.
    Run(0.1f, 0.05f);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 25);
    EXPECT_FLOAT_EQ(rt.localScale().x, 1.5f);
    o.SetActive(true);
    // Back at the start as soon as it is switched on, before any frame. Taking the half-way values
    // as the new start would let the sway drift.
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(10, 0));
    EXPECT_EQ(rt.localScale(), glm::vec3(1));
    Run(0.1f, 0.05f);
    EXPECT_FLOAT_EQ(rt.anchoredPosition.y, 25);
    EXPECT_FLOAT_EQ(rt.localScale().x, 1.5f);
}

TEST_F(TweenWidgetsTest, UpgradeIconRunsItsAttentionLoopForever)
{
    GameObject& o = scene.Create("icon", nullptr, true);
    auto& icon = o.AddComponent<UIUpgradeIconTween>();
    Transform& t = o.transform();
    EXPECT_FLOAT_EQ(icon.sequence().Duration(), 4.4f);
    struct Moment {
        // `at` is in seconds from the start of a pass, `turn` in the units of localRotation.
        float at, scale, turn;
    };
    // Ends of steps: squeeze, swell, the first wobble, the settling, the pop, the rest.
    const Moment moments[] = {{0.3f, 0.9f, 0},   {0.7f, 1.15f, 0},  {1.1f, 1.15f, -10}, {1.45f, 1.15f, 10},
                              {3.4f, 1.15f, 0},  {3.65f, 1.25f, 0}, {4.2f, 1, 0}};
    const float dt = 0.05f;
    for (int pass = 0; pass < 2; ++pass) {
        float now = 0;
        for (const Moment& m : moments) {
            Run(m.at - now, dt);
            now = m.at;
            EXPECT_NEAR(t.localScale().x, m.scale, 1e-4f) << "pass " << pass << " at " << m.at;
            EXPECT_NEAR(t.localRotation(), m.turn, 1e-4f) << "pass " << pass << " at " << m.at;
        }
        // Plays out the last 0.2 s of the 4.4 s loop, so that the second pass starts at its
        // beginning and must meet the same values.
        Run(4.4f - now, dt);
    }
    EXPECT_TRUE(icon.sequence().IsPlaying());
}

TEST_F(TweenWidgetsTest, AnimScriptRunsTheActionInItsSlotAndReportsABadNumber)
{
    auto& script = scene.Create("animated").AddComponent<AnimScript>();
    std::vector<int> ran;
    // Slot 1 holds no action, and calling it must run nothing.
    script.events = {[&] { ran.push_back(0); }, nullptr, [&] { ran.push_back(2); }};
    script.EventCall(2);
    script.EventCall(1);
    script.EventCall(0);
    Log::ClearErrors();
    // Valid numbers are 0 to 2; these two lie just outside, and each is reported.
    script.EventCall(3);
    script.EventCall(-1);
    EXPECT_EQ(ran, (std::vector<int>{2, 0}));
    EXPECT_EQ(Log::Errors().size(), 2u);
    Log::ClearErrors();
}

TEST_F(TweenWidgetsTest, BezierMoveFollowsTheCurveAndEndsExactlyOnItsTarget)
{
    auto& host = scene.Create("host").AddComponent<Host>();
    auto& rt = static_cast<RectTransform&>(scene.Create("picture", nullptr, true).transform());
    int calls = 0;
    // The numbers are start (0, 300), end (0, 0) and control point (0, 300), then the duration.
    // With the control point on the start, y = 300 * (1 - s * s): 281.25 at s = 0.25 and 225 at s
    // = 0.5.
    host.StartRoutine(BezierMove::MoveCo(rt, 0, 300, 0, 0, 0, 300, 0.9f, [&] { ++calls; }));
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(0, 300));
    // Each frame shows the point for the time gathered before it: 0, 0.225, 0.45 (s = 0.5); the
    // fourth frame's point is passed over as the time runs out in that same frame.
    const float ys[] = {300, 300 - 300 * 0.0625f, 225};
    for (float y : ys) {
        Run(0.225f, 0.225f);
        EXPECT_FLOAT_EQ(rt.anchoredPosition.y, y);
        EXPECT_EQ(calls, 0);
    }
    Run(0.225f, 0.225f);
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(calls, 1);
    Run(1, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenWidgetsTest, BezierMoveClampsItsGraphAndStopsWhenTheRectangleGoes)
{
    auto& host = scene.Create("host").AddComponent<Host>();
    GameObject& picture = scene.Create("picture", nullptr, true);
    auto& rt = static_cast<RectTransform&>(picture.transform());
    int calls = 0;
    // Turns the share of time passed into the place on the curve. At 0.5 it gives 1.5, for which
    // the bare curve formula would yield (150, -150), far off the target.
    auto overshoot = [](float t) { return t * 3; };
    host.StartRoutine(BezierMove::MoveCo(rt, 0, 0, 100, 0, 50, 100, 1, [&] { ++calls; }, overshoot));
    Run(0.5f, 0.5f);
    Run(0.5f, 0.5f);  // s = 1.5, held at the end of the curve
    EXPECT_EQ(rt.anchoredPosition, glm::vec2(100, 0));
    host.StartRoutine(BezierMove::MoveCo(rt, 0, 0, 100, 0, 50, 100, 1, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    // The host sits on another object and lives on, so the routine itself has to notice that its
    // rectangle is gone. Two seconds outlast the move of one second, yet the callback stays at one
    // call.
    scene.Destroy(picture);
    Run(2, 0.5f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tov
