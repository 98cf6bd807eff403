/*
 * Drives an animator through a small two-state controller by moving the game clock by hand, then
 * checks the sprite shown, the current state and the events heard. The fixture parses the
 * controller from text, puts it on an object with a sprite renderer and an event table, and
 * records each handled call in a listener, whose order the tests compare. Time and the error log
 * are global, so they are reset before each fixture test. The last two tests work without the
 * fixture: one loads controllers through mounted resources and templates, the other feeds the
 * parser faulty text.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/AnimationEvents.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "support/TestPictures.h"

namespace tov {
namespace {

constexpr std::string_view kDoor = R"({
  "start": "idle",
  "states": {
    "idle": {"frames": ["a0", "a1", "a2", "a3"], "fps": 10,
             "events": [{"frame": 2, "call": "Step"}, {"frame": 0, "call": "Count", "int": 7}]},
    "open": {"frames": ["b0", "b1"], "fps": 10, "loop": false, "events": [{"frame": 1, "call": "Opened"}]}
  },
  "transitions": [
    {"from": "idle", "to": "open", "when": "door", "equals": 1},
    {"to": "idle", "when": "door", "less": 1}
  ]
})";

// 1.5 frames a step, so that no frame start falls on a step's edge.
constexpr float kStep = 0.15f;

// Serves both as the record of calls and as the owner under which handlers are registered, so
// Unregister can drop them together.
struct Listener : Component {
    std::vector<std::string> heard;
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Time::Reset();
        Log::ClearErrors();
        GameObject& o = scene.Create("door");
        sprite = &o.AddComponent<SpriteRenderer>();
        events = &o.AddComponent<AnimationEvents>();
        listener = &o.AddComponent<Listener>();
        animator = &o.AddComponent<Animator>();
        // A null controller stops the set-up at the assertion below, and GoogleTest then skips the
        // test body.
        controller = AnimatorController::Parse(kDoor, "door.json", pictures.Lookup());
        ASSERT_TRUE(controller);
        animator->SetController(controller);
        // Registered after SetController, yet the first "Count" is still heard: the event of frame
        // 0 fires in the first update, not when the controller is set.
        events->Register(*listener, "Step", [this] { listener->heard.push_back("Step"); });
        events->Register(*listener, "Count",
                         [this](int n) { listener->heard.push_back("Count " + std::to_string(n)); });
        events->Register(*listener, "Opened", [this] { listener->heard.push_back("Opened"); });
    }
    // The clock must move before the update, since the update plays the time that has just passed.
    void Step()
    {
        Time::Advance(kStep);
        scene.Update();
    }
    const Sprite* Shown() const { return sprite->sprite(); }

    Scene scene;
    test::TestPictures pictures;
    std::shared_ptr<const AnimatorController> controller;
    // Borrowed pointers: the components belong to the object in the scene and live no longer than
    // it.
    SpriteRenderer* sprite = nullptr;
    AnimationEvents* events = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FramesEventsAndTransitionsOnAnIntegerParameter)
{
    EXPECT_EQ(Shown(), pictures.Get("a0"));
    Step();  // frames 0 and 1 begin
    EXPECT_EQ(Shown(), pictures.Get("a1"));
    Step();  // frame 2
    Step();  // frame 3, then frame 0 of the next round
    EXPECT_EQ(Shown(), pictures.Get("a0"));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Count 7", "Step", "Count 7"}));

    animator->SetInteger("door", 1);
    EXPECT_EQ(animator->CurrentState(), "idle");  // taken on the next update
    Step();
    EXPECT_EQ(animator->CurrentState(), "open");
    EXPECT_EQ(Shown(), pictures.Get("b1"));
    // Two more steps run well past the end of "open", to show that "Opened" does not fire again
    // while the last frame is held.
    Step();
    Step();
    EXPECT_TRUE(animator->IsFinished());
    EXPECT_EQ(Shown(), pictures.Get("b1"));  // a state that does not loop holds its last frame
    EXPECT_EQ(listener->heard.back(), "Opened");
    EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "Opened"), 1);

    animator->SetInteger("door", 0);  // from any state
    Step();
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_TRUE(Log::Errors().empty());
}

// On a screen the frames go to the object's image, as they go to a sprite renderer in the world.
TEST_F(AnimatorTest, OnAScreenTheFramesGoToTheImage)
{
    GameObject& badge = scene.Create("badge");
    Image& image = badge.AddComponent<Image>();
    Animator& onScreen = badge.AddComponent<Animator>();
    onScreen.SetController(controller);
    // The first frame shows as soon as the controller is set, before any update.
    EXPECT_EQ(image.sprite(), pictures.Get("a0"));
    onScreen.SetInteger("door", 1);
    Step();
    EXPECT_EQ(image.sprite(), pictures.Get("b1"));
}

TEST_F(AnimatorTest, PlayUnknownStatesAndUnboundEvents)
{
    animator->Play("open");
    EXPECT_EQ(Shown(), pictures.Get("b0"));
    // An unknown name logs one error and leaves the current state playing.
    animator->Play("nope");
    EXPECT_EQ(animator->CurrentState(), "open");
    EXPECT_EQ(Log::Errors().size(), 1u);

    // An unbound event is reported once, naming the file, however often it comes.
    Log::ClearErrors();
    events->Unregister(*listener);
    animator->Play("idle");
    // Eight steps are 1.2 s, three rounds of "idle", so both events come round repeatedly but give
    // one error apiece.
    for (int i = 0; i < 8; ++i)
        Step();
    ASSERT_EQ(Log::Errors().size(), 2u);  // "Count" and "Step"
    EXPECT_NE(Log::Errors()[0].find("door.json"), std::string::npos);
}

TEST_F(AnimatorTest, AnEventThatChangesStateEndsThePass)
{
    // Drops the handlers from SetUp, so that only the two below answer. This "Count" handler takes
    // no argument although the event carries an int.
    events->Unregister(*listener);
    events->Register(*listener, "Count", [this] {
        listener->heard.push_back("Count");
        animator->Play("open");
    });
    events->Register(*listener, "Step", [this] { listener->heard.push_back("Step"); });
    // "Count" on frame 0 switches to "open" while frames 1 and 2 are still due. "Step" on frame 2
    // must then not fire, and the time left over is not spent on "open", which stays at b0.
    Time::Advance(kStep * 2);  // frames 0 to 2 in one update
    scene.Update();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Count"}));
    EXPECT_EQ(animator->CurrentState(), "open");
    EXPECT_EQ(Shown(), pictures.Get("b0"));
}

TEST_F(AnimatorTest, ALongPauseFiresOneRoundOfEventsAtMost)
{
    // At 0.4 s a round this is 25 million rounds; firing the events of them all would flood the
    // listener and stall the update.
    constexpr float kHours = 1e7f;
    Time::Advance(kHours);
    scene.Update();
    auto heard = listener->heard;
    // Sorted because the test fixes which events are heard, not the order in which they come after
    // such a jump.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"Count 7", "Step"}));
    EXPECT_LT(animator->CurrentFrame(), 4);
}

TEST_F(AnimatorTest, HandlersEndWithTheirOwner)
{
    GameObject& other = scene.Create("other");
    auto& stranger = other.AddComponent<Listener>();
    int calls = 0;
    events->Register(stranger, "Step", [&] { ++calls; });
    scene.Destroy(other);
    // Destroy only marks the object; the flush removes it, and its handler must go with it, as the
    // handler's owner is gone.
    scene.FlushDestroyed();
    EXPECT_TRUE(events->Invoke("Step", 0));  // the listener's own handler is still there
    EXPECT_EQ(calls, 0);
}

TEST(AnimatorControllerTest, ReadFromTheResourcesOncePerMount)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("tov-animator-" + std::to_string(::getpid()));
    fs::create_directories(root / "animations");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before Mount reads the directory.
    std::ofstream(root / "animations" / "door.json") << kDoor;
    std::ofstream(root / "manifest.json") << R"({"animations/door": "animations/door.json"})";
    ASSERT_TRUE(Resources::Mount(root.string()));
    Log::ClearErrors();

    Scene scene;
    const auto door = Template::Parse(R"(
        <object name="door"><SpriteRenderer/><Animator controller="animations/door"/></object>)",
                                      "templates/TestDoor.xml");
    // Makes a new door on each call, so equal pointers mean that two separate doors share one
    // controller.
    const auto controllerOf = [&] {
        return door->Instantiate(scene, nullptr).GetComponent<Animator>()->controller();
    };
    const AnimatorController* first = controllerOf();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(controllerOf(), first);  // shared by every door
    ASSERT_TRUE(Resources::Mount(root.string()));
    EXPECT_NE(controllerOf(), first);  // its sprites belonged to the old mount
    // No picture files were written, so errors about missing pictures are expected here and any
    // other error fails the test.
    for (const std::string& e : Log::Errors())
        EXPECT_NE(e.find("no such picture"), std::string::npos) << e;

    Log::ClearErrors();
    const auto nope = Template::Parse(R"(<object name="x"><Animator controller="animations/nope"/></object>)",
                                      "templates/TestNope.xml");
    nope->Instantiate(scene, nullptr);
    EXPECT_FALSE(Log::Errors().empty());
    // The last error must name the template that asked for the controller, so that a wrong
    // reference can be found.
    EXPECT_NE(Log::Errors().back().find("TestNope.xml"), std::string::npos);
    fs::remove_all(root);
}

TEST(AnimatorControllerTest, FaultyFilesAreRefused)
{
    test::TestPictures pictures;
    // One fault apiece: no states, no frames, zero fps, an event on frame 1 of a one-frame state,
    // an unknown start state, a transition without a comparison, fps given as text, and JSON cut
    // short.
    const std::string_view bad[] = {
        R"({"states": {}})",
        R"({"states": {"a": {"frames": [], "fps": 10}}})",
        R"({"states": {"a": {"frames": ["x"], "fps": 0}}})",
        R"({"states": {"a": {"frames": ["x"], "fps": 5, "events": [{"frame": 1, "call": "F"}]}}})",
        R"({"states": {"a": {"frames": ["x"], "fps": 5}}, "start": "b"})",
        R"({"states": {"a": {"frames": ["x"], "fps": 5}}, "transitions": [{"to": "a", "when": "p"}]})",
        R"({"states": {"a": {"frames": ["x"], "fps": "fast"}}})",
        R"({"states": )",
    };
    for (std::string_view json : bad) {
        Log::ClearErrors();
        EXPECT_EQ(AnimatorController::Parse(json, "bad.json", pictures.Lookup()), nullptr) << json;
        // Exactly one error for each text: the parser must neither fail silently nor report the
        // same fault twice.
        ASSERT_EQ(Log::Errors().size(), 1u) << json;
        EXPECT_NE(Log::Errors()[0].find("bad.json"), std::string::npos);
    }
}

}  // namespace
}  // namespace tov
