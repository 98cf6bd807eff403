/*
 * Tests easing curves, tweens and sequences by stepping time by hand and checking values and
 * callbacks at known moments. A frame advances the global clock and then updates the scene, which
 * ticks the scene's tween engine. Tweens are made between frames and begin to move on the next
 * one. Many steps are quarters or halves of a second with linear easing, so the expected values
 * can be worked out by hand and the time sums stay exact in binary. Callbacks write to a log or
 * raise counters, which shows both their order and how often they ran.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace tov {
namespace {

constexpr float kFrame = 1.f / 60;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() { Time::Reset(); }
    // The clock is global and one test sets its scale to zero, so it is reset on the way out as
    // well as on the way in.
    ~TweenTest() override { Time::Reset(); }

    void Frame(float dt = kFrame)
    {
        // The clock moves first, because the update that follows works with the step set here.
        Time::Advance(dt);
        scene.Update();
    }
    void Frames(int count, float dt = kFrame)
    {
        for (int i = 0; i < count; ++i)
            Frame(dt);
    }
    float X() const { return tr.localPosition().x; }
    TweenEngine& engine() { return TweenEngine::For(scene); }

    // Must come before the references below: members are initialised in the order they are
    // declared, and these point to objects the scene creates.
    Scene scene;
    GameObject& object = scene.Create("object");
    Transform& tr = object.transform();
    Transform& other = scene.Create("other").transform();
    std::vector<std::string> log;
    // Returns a callback that writes to the log when it is run, not when it is made. The text is
    // copied into it because it may run many frames later.
    auto Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
};

TEST(Ease, EveryEaseLandsExactlyOnItsEnds)
{
    // Walks the enum by number, so it relies on InOutBounce being the last value; an ease added
    // after it would not be tested.
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Evaluate(Ease(i), 0), 0.f);
        EXPECT_EQ(Evaluate(Ease(i), 1), 1.f);
        // Input outside 0 to 1 is clamped, so a frame that overshoots the end cannot push a value
        // past it.
        EXPECT_EQ(Evaluate(Ease(i), -0.5f), 0.f);
        EXPECT_EQ(Evaluate(Ease(i), 1.5f), 1.f);
    }
}

TEST(Ease, NamedEasesHaveTheirShapes)
{
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Worked from the formulas, for example InQuint at one half is 0.5 to the fifth, 1/32, and
    // OutCubic is 1 - 0.5 cubed, 0.875. InBack dips below zero before it rises, hence the negative
    // value.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {kDefaultEase, 0.5f, 0.75f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InQuint, 0.5f, 1.f / 32}, {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InBack, 0.5f, -0.0876975f},
        // OutBack with overshoot 1.70158 peaks about 10% past the end.
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, Evaluate(Ease::OutBack, float(i) / 100));
    EXPECT_NEAR(peak, 1.1f, 0.002f);
    EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0.f);  // it swings below the start before it leaps
    Ease parsed{};
    ASSERT_TRUE(ParseEase("InOutBack", parsed));
    EXPECT_EQ(parsed, Ease::InOutBack);
    EXPECT_FALSE(ParseEase("Sideways", parsed));
}

TEST_F(TweenTest, ATweenStartsNextFrameFromTheCurrentValueAndLandsExactly)
{
    tr.SetLocalPosition({10, 0, 0});
    Tween t = Tweens::LocalMoveX(tr, 20, 0.5f).SetEase(Ease::Linear).OnStart(Note("start")).OnComplete(
        Note("complete")).OnKill(Note("kill"));
    tr.SetLocalPosition({12, 0, 0});  // moved again before the tween begins: it starts from here
    Frame(0.25f);
    // Half of the 0.5 s has passed, so the value is half way from 12 to 20. A start taken when the
    // tween was made would give 15.
    EXPECT_FLOAT_EQ(X(), 16);
    EXPECT_TRUE(t.IsPlaying());
    // 0.55 s in total, beyond the duration: the tween lands on 20 itself, then is killed since it
    // is not kept, so "kill" follows "complete".
    Frame(0.3f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine().Count(), 0u);
}

TEST_F(TweenTest, DelayWaitsOnceAndLoopsRepeatRestartYoyoOrIncrementally)
{
    struct Case {
        LoopType type;
        float secondPass, end;
    };
    // Three passes of 0 → 10 in 1 s after a delay of 0.5 s, seen at 1.75 s and at the end (3.5 s).
    const Case cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 10}, {LoopType::Incremental, 12.5f, 30}};
    // At 1.75 s, 0.5 s of delay and one pass are over and the second pass is a quarter done.
    // Restart is at 2.5, Yoyo is on its way back at 10 - 2.5, and Incremental has added 2.5 to the
    // 10 it reached. A delay repeated before each pass would make the end later than 3.5 s.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The case before leaves the object at 10 or 30, and a tween starts from wherever its
        // target stands.
        tr.SetLocalPosition({0, 0, 0});
        Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(3, c.type);
        Frames(2, 0.25f);
        EXPECT_EQ(X(), 0);
        Frames(5, 0.25f);
        EXPECT_FLOAT_EQ(X(), c.secondPass);
        Frames(7, 0.25f);
        EXPECT_FLOAT_EQ(X(), c.end);
        EXPECT_EQ(engine().Count(), 0u);
    }
}

TEST_F(TweenTest, AnEndlessYoyoGoesOnUntilKilled)
{
    Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Frames(4 * 101, 0.25f);  // 101 s: the end of a pass out, the start of a pass back
    EXPECT_FLOAT_EQ(X(), 10);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    EXPECT_TRUE(t.IsPlaying());
    // Killing leaves the value where it is, neither finishing the pass nor going back.
    t.Kill();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AKeptTweenRestartsFromTheStartItTookAndCompleteJumpsToTheEnd)
{
    int completed = 0;
    Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
    Frames(5, 0.25f);
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // The start of 0 was taken on the first run and is kept, although the object now stands at 10.
    t.Restart();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);  // from 0 again, not from where it ended
    t.Pause();
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    // Works on a paused tween too and runs OnComplete again, the second time after the natural end
    // of the first run. Without auto kill the tween stays usable.
    t.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, ShortcutsReachTheirTargets)
{
    tr.SetLocalRotation(350);
    Tweens::Rotate(tr, 10, 1, true).SetEase(Ease::Linear);
    Tweens::Scale(tr, 0.5f, 1);
    other.SetLocalRotation(350);
    Tweens::Rotate(other, 10, 1).SetEase(Ease::Linear);
    Frame(0.5f);
    // From 350 the short way to 10 is 20 degrees forward, so half way is 360. The end is still
    // written as the 10 that was asked for, not 370.
    EXPECT_FLOAT_EQ(tr.localRotation(), 360);     // the short way, through 0
    EXPECT_FLOAT_EQ(other.localRotation(), 180);  // straight down the numbers
    Frame(0.5f);
    EXPECT_EQ(tr.localRotation(), 10);
    EXPECT_EQ(tr.localScale(), glm::vec3(0.5f));
}

TEST_F(TweenTest, PunchSwingsAndEndsExactlyWhereItBegan)
{
    const glm::vec3 start{1.2f, 0.8f, 1};
    tr.SetLocalScale(start);
    Tweens::PunchScale(tr, {0.3f, 0.3f, 0}, 0.5f, 6, 0.5f);
    float highest = 0, lowest = 10;
    // 29 frames of 1/60 s stop just short of the 0.5 s duration, so the loop sees the swing alone;
    // the three frames after it pass the end.
    for (int i = 0; i < 29; ++i) {
        Frame(kFrame);
        highest = std::max(highest, tr.localScale().x);
        lowest = std::min(lowest, tr.localScale().x);
    }
    EXPECT_GT(highest, 1.35f);  // swings out by most of the kick
    EXPECT_LT(lowest, 1.15f);   // and back past where it began, by about half as much
    // The last argument of 0.5 limits the swing back to half the kick: 1.2 - 0.15 is 1.05, with a
    // little room for rounding.
    EXPECT_GT(lowest, 1.2f - 0.3f * 0.5f - 1e-4f);
    Frames(3);
    // Compared exactly: the scale must be the one it began with, with no rounding left over from
    // the swing.
    EXPECT_EQ(tr.localScale(), start);
    // With 0 as the last argument the curve equals the one for 1 with its negative parts cut to
    // zero.
    EXPECT_EQ(PunchTween::Shape(0.3f, 4, 0), std::max(0.f, PunchTween::Shape(0.3f, 4, 1)));
}

TEST_F(TweenTest, SequenceLaysOutAppendsJoinsInsertsIntervalsAndCallbacks)
{
    Sequence seq = Sequence::Create(tr);
    seq.Append(Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear))           // 0 .. 1
        .Join(Tweens::Scale(tr, 2, 0.5f).SetEase(Ease::Linear))               // 0 .. 0.5
        .AppendCallback(Note("at 1"))                                          // 1
        .AppendInterval(0.5f)                                                  // 1 .. 1.5
        .Append(Tweens::LocalMoveX(tr, 0, 0.5f).SetEase(Ease::Linear))        // 1.5 .. 2
        .Insert(0.25f, Tweens::Rotate(other, 90, 0.25f).SetEase(Ease::Linear))  // 0.25 .. 0.5
        .PrependInterval(0.5f)                                                 // all half a second later
        .AppendCallback(Note("end"))
        .OnComplete(Note("complete"));
    // The steps span 2 s, plus the 0.5 s put in front. The inserted rotation ends well inside that
    // and adds nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Frames(2, 0.25f);  // 0.5 s
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(other.localRotation(), 0);
    // Half a second past the prepended wait: the move is half done, while the scale and the
    // inserted rotation have just ended.
    Frame(0.5f);  // 1 s
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(tr.localScale(), glm::vec3(2));
    EXPECT_EQ(other.localRotation(), 90);
    EXPECT_TRUE(log.empty());
    // Lands exactly on the callback's time, which counts as reached.
    Frame(0.5f);  // 1.5 s
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"at 1"}));
    Frame(0.75f);  // 2.25 s: the last move took its start (10) when it was reached
    EXPECT_FLOAT_EQ(X(), 5);
    Frame(0.25f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"at 1", "end", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ALongFrameRunsEachCallbackOncePerPassAndLeavesEveryStepAtItsEnd)
{
    int first = 0, middle = 0, last = 0, complete = 0;
    Sequence seq = Sequence::Create(tr);
    seq.AppendCallback([&] { ++first; })
        .Append(Tweens::LocalMoveX(tr, 10, 0.3f))
        .AppendCallback([&] { ++middle; })
        .Append(Tweens::Scale(tr, 3, 0.3f))
        .AppendCallback([&] { ++last; })
        .SetLoops(3)
        .OnComplete([&] { ++complete; });
    Frame(0.1f);
    EXPECT_EQ(first, 1);
    // One frame covers the rest of the passes. Callbacks are caught up pass by pass, so the total
    // is three each, counting the one "first" already ran, while OnComplete belongs to the whole
    // sequence and runs once.
    Frame(100);  // far beyond the three passes of 0.6 s
    EXPECT_EQ(first, 3);
    EXPECT_EQ(middle, 3);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(tr.localScale(), glm::vec3(3));
}

TEST_F(TweenTest, AnEndlessSequenceKeepsCountingPassesAndAnEmptyOneEnds)
{
    int passes = 0;
    Sequence seq = Sequence::Create(tr);
    seq.AppendInterval(0.5f).AppendCallback([&] { ++passes; }).SetLoops(-1);
    // 2.2 s hold four whole passes of 0.5 s, and the 4.2 s after the next frame hold eight.
    Frame(2.2f);
    EXPECT_EQ(passes, 4);
    Frame(2.0f);
    EXPECT_EQ(passes, 8);
    seq.Kill();
    int ran = 0;
    Sequence empty = Sequence::Create(tr);
    empty.AppendCallback([&] { ++ran; }).SetLoops(-1);  // takes no time: must not spin for ever
    // The callback still gets its one run, and the sequence then ends in spite of its endless
    // loops.
    Frame();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, AYoyoSequenceGoesBackThroughItsSteps)
{
    Sequence seq = Sequence::Create(tr);
    seq.Append(Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear))
        .Append(Tweens::Scale(tr, 2, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // A pass takes 2 s. Going back, the scale is undone first, so the move stays at 10 until 3 s
    // have passed.
    Frames(5, 0.5f);  // 2.5 s: half way back through the scale
    EXPECT_FLOAT_EQ(tr.localScale().x, 1.5f);
    EXPECT_EQ(X(), 10);
    Frames(3, 0.5f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(tr.localScale(), glm::vec3(1));
}

TEST_F(TweenTest, AKeptPausedSequenceWaitsPlaysOnRestartAndReplays)
{
    int calls = 0;
    Sequence seq = Sequence::Create(tr);
    seq.Append(Tweens::Scale(tr, 0.5f, 0.2f))
        .Append(Tweens::Scale(tr, 1, 0.2f))
        .AppendCallback([&] { ++calls; })
        .SetAutoKill(false)
        .Pause();
    Frames(30);
    EXPECT_EQ(tr.localScale(), glm::vec3(1));
    EXPECT_FALSE(seq.IsPlaying());
    // Two rounds show that a finished run can be replayed: the callback runs once a round, and the
    // sequence stays active but stops playing.
    for (int round = 1; round <= 2; ++round) {
        seq.Restart();
        Frame(0.1f);
        EXPECT_LT(tr.localScale().x, 1);
        EXPECT_TRUE(seq.IsPlaying());
        Frames(20, 0.1f);
        EXPECT_EQ(tr.localScale(), glm::vec3(1));
        EXPECT_EQ(calls, round);
        EXPECT_TRUE(seq.IsActive());
        EXPECT_FALSE(seq.IsPlaying());
    }
    seq.Restart();  // a restart in the middle begins again from the first step
    Frame(0.3f);
    // At 0.3 s the second step is already growing the scale again. After the restart, 0.2 s must
    // reach the end of the first step, 0.5, with nothing left of the second.
    seq.Restart();
    Frame(0.2f);
    EXPECT_FLOAT_EQ(tr.localScale().x, 0.5f);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetAndCanComplete)
{
    Tween mine = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).OnKill(Note("kill mine"));
    Tween theirs = Tweens::LocalMoveX(other, 10, 1).SetEase(Ease::Linear);
    Tween grows = Tweens::Scale(tr, 2, 1).SetEase(Ease::Linear);
    Sequence seq = Sequence::Create(tr);
    seq.Append(Tweens::Rotate(tr, 90, 1).SetEase(Ease::Linear))
        .Join(Tweens::Rotate(other, 90, 1).SetEase(Ease::Linear))
        .SetAutoKill(false);
    Frame(0.5f);
    // Counts the move, the scale and the rotation inside the sequence. The sequence itself was
    // made on the same object but goes on, because its other step moves a different target.
    EXPECT_EQ(Tweens::KillTweensOf(tr), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"kill mine"}));
    Frame(0.25f);
    // The killed tweens keep their half way values, while those of the other object go on to three
    // quarters.
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FLOAT_EQ(tr.localRotation(), 45);
    EXPECT_FLOAT_EQ(other.localPosition().x, 7.5f);
    EXPECT_FLOAT_EQ(other.localRotation(), 67.5f);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(grows.IsActive());
    EXPECT_TRUE(theirs.IsPlaying());
    EXPECT_TRUE(seq.IsPlaying());
    // With completion asked for, the free move and the sequence's remaining step jump to their
    // ends instead of stopping at 7.5 and 67.5.
    EXPECT_EQ(Tweens::KillTweensOf(other, true), 2);
    EXPECT_EQ(other.localPosition().x, 10);
    EXPECT_EQ(other.localRotation(), 90);
    // The kept sequence plays whole again on its next run.
    Frame(1);
    // Killing a step silences it for that run alone: here the rotation goes from 0 again and is
    // half way to 90.
    seq.Restart();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(tr.localRotation(), 45);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensWithoutCallbacks)
{
    GameObject& doomed = scene.Create("doomed");
    Transform& t = doomed.transform();
    Tweens::LocalMoveX(t, 10, 1).OnComplete(Note("complete")).OnKill(Note("kill")).OnUpdate(Note("update"));
    // Two cases of ownership: this sequence belongs to the doomed object but moves another, and
    // the next belongs to a living object but has a step on the doomed one. The first ends with
    // its owner; the second loses that step and still completes.
    Sequence seq = Sequence::Create(t);
    seq.Append(Tweens::LocalMoveX(tr, 10, 1)).AppendCallback(Note("sequence callback"));
    Sequence survivor = Sequence::Create(tr);
    survivor.Append(Tweens::Scale(t, 2, 1)).Append(Tweens::LocalMoveX(tr, 5, 1)).OnComplete(Note("survivor"));
    Frame(0.5f);
    // Drops the update notes written so far, so what is left comes from after the destruction.
    log.clear();
    scene.Destroy(doomed);
    Frames(200);
    EXPECT_EQ(log, (std::vector<std::string>{"survivor"}));
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(engine().Count(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill)
{
    Time::SetTimeScale(0);
    Tween real = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::LocalMoveX(other, 10, 1).SetEase(Ease::Linear);
    Sequence seq = Sequence::Create(tr);
    // Set on the sequence, the unscaled clock reaches its steps as well: the scale is half way
    // from 1 to 3.
    seq.Append(Tweens::Scale(tr, 3, 1).SetEase(Ease::Linear)).SetUpdate(true);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FLOAT_EQ(tr.localScale().x, 2);
    EXPECT_EQ(other.localPosition().x, 0);
}

TEST_F(TweenTest, CallbacksMayKillRestartOrMakeTweensWhileTheyRun)
{
    Sequence seq;
    seq = Sequence::Create(tr);
    seq.Append(Tweens::LocalMoveX(tr, 10, 0.2f))
        .AppendCallback([&] {
            // The frame is long enough for the whole sequence, so the move to -10 and the last
            // callback would follow at once if the kill did not take effect in the middle of a
            // pass.
            seq.Kill();
            // Adds a tween while the engine is going through its own, which must not disturb that
            // pass. It is checked after the next frame.
            Tweens::Scale(tr, 2, 0.1f);
        })
        .Append(Tweens::LocalMoveX(tr, -10, 0.2f))
        .AppendCallback(Note("after the kill"));
    int restarts = 0;
    // Declared before it is assigned so that the callback can capture it. The callback first runs
    // in a later frame, when the handle is set.
    Tween bouncing;
    bouncing = Tweens::LocalMoveY(other, 10, 0.1f).SetAutoKill(false).OnComplete([&] {
        if (++restarts < 3)
            bouncing.Restart();
    });
    Frame(5);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(log.empty());
    Frame(5);
    EXPECT_EQ(tr.localScale(), glm::vec3(2));
    // Leaves a frame for each replay, so the test does not depend on whether a restarted tween
    // uses up the rest of the same frame. The callback restarts it after the first and second
    // completion, and the third is the last.
    Frames(3, 0.2f);
    EXPECT_EQ(restarts, 3);
}

TEST_F(TweenTest, EngineIsOnePerSceneAndSurvivesReload)
{
    TweenEngine& first = engine();
    EXPECT_EQ(&first, &engine());
    scene.Reload([](Scene&) {});
    EXPECT_EQ(&first, &engine());
    // Works on an object made after the reload, since the fixture's own references date from
    // before it.
    GameObject& fresh = scene.Create("fresh");
    Tweens::LocalMoveX(fresh.transform(), 4, 0.1f);
    Frames(10);
    EXPECT_EQ(fresh.transform().localPosition().x, 4);
}

}  // namespace
}  // namespace tov
