/*
 * Drives a scene by hand to check component lifecycle calls, the hierarchy walk, coroutine
 * routines and rectangle layout. Frame advances the clock and then updates the scene, so a test
 * decides how many frames pass and how long they last. The routines push numbers into a vector
 * owned by the test, and which numbers arrive, and how often, shows how far a routine came before
 * it ended or was stopped. The clock is shared static state, so the tests that run frames reset it
 * before they begin.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tov {
namespace {

struct Recorder : Component {
    // Must be set before the first hook runs, since the hooks use it without a null check. Adding
    // the component to an inactive object leaves time for that, because Awake waits until the
    // object is switched on.
    std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back("Awake"); }
    void OnEnable() override { log->push_back("OnEnable"); }
    void Start() override { log->push_back("Start"); }
    void Update() override { log->push_back("Update"); }
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
};

struct Host : Component {};

void Frame(Scene& scene, float dt = 1.f / 60)
{
    Time::Advance(dt);
    scene.Update();
}

// The coroutine holds a reference, so the vector has to live for as long as the routine may still
// be resumed.
Routine Steps(std::vector<int>& out)
{
    out.push_back(1);
    co_await NextFrame{};
    out.push_back(2);
    co_await Seconds(0.5);
    out.push_back(3);
}

Routine Outer(std::vector<int>& out)
{
    out.push_back(0);
    // The inner routine starts at once, and the outer one goes on in the same frame the inner one
    // ends: 0 and 1 arrive together, and so do 3 and 4.
    co_await Steps(out);
    out.push_back(4);
}

TEST(Scene, LifecycleOfAComponentAddedToAnInactiveObject)
{
    Time::Reset();
    Scene scene;
    std::vector<std::string> log;
    GameObject& o = scene.Create("o");
    o.SetActive(false);
    auto& r = o.AddComponent<Recorder>();
    r.log = &log;
    EXPECT_TRUE(log.empty());
    o.SetActive(true);
    Frame(scene);
    o.SetActive(false);
    Ref<Recorder> ref(r);
    scene.Destroy(o);
    // The reference turns false at the Destroy call itself, without waiting for the next frame.
    EXPECT_FALSE(ref);
    Frame(scene);
    // The object was already off when it was destroyed, so OnDisable appears once.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}));
}

TEST(Scene, WalksParentsFirstAndAWalkInsideAWalkSeesTheWholeSceneToo)
{
    Scene scene;
    GameObject& a = scene.Create("a");
    scene.Create("b", &a);
    scene.Create("d", &scene.Create("c", &a));
    // Create returns the innermost object, so parent() here is "off"; switching that off hides its
    // child from the walk as well.
    scene.Create("hidden", &scene.Create("off")).parent()->SetActive(false);
    scene.Create("e");
    const auto names = [&scene](bool includeInactive) {
        std::string out;
        scene.ForEach([&out](GameObject& o) { out += o.name + " "; }, includeInactive);
        return out;
    };
    EXPECT_EQ(names(false), "a b c d e ");
    EXPECT_EQ(names(true), "a b c d off hidden e ");
    // The walk keeps its stack between walks; one started from inside another takes its own.
    std::string outer;
    scene.ForEach([&](GameObject& o) {
        outer += o.name + (o.name == "c" ? "(" + names(false) + ")" : "") + " ";
    });
    EXPECT_EQ(outer, "a b c(a b c d e ) d e ");
    EXPECT_EQ(names(false), "a b c d e ");
}

TEST(Routine, NestedRoutinesWaitFramesAndScaledSeconds)
{
    Time::Reset();
    Scene scene;
    auto& host = scene.Create("host").AddComponent<Host>();
    std::vector<int> out;
    RoutineHandle h = host.StartRoutine(Outer(out));
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
    Frame(scene, 0.1f);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
    Time::SetTimeScale(0.5f);
    // The half-second wait began in the frame that pushed 2. Nine frames of 0.1 s at half speed
    // make 0.45 s; the tenth reaches 0.5 s and lets it end.
    for (int i = 0; i < 9; ++i)
        Frame(scene, 0.1f);  // 0.45 s of game time
    EXPECT_EQ(out.size(), 3u);
    Frame(scene, 0.1f);
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(h.IsRunning());
    Time::SetTimeScale(1);
}

TEST(Routine, StopsWhenItsObjectIsSwitchedOffOrDestroyed)
{
    Time::Reset();
    Scene scene;
    GameObject& o = scene.Create("o");
    auto& host = o.AddComponent<Host>();
    std::vector<int> out;
    RoutineHandle h = host.StartRoutine(Outer(out));
    // Switching the object off ends the routine rather than pausing it, so out keeps just the 0
    // and 1 pushed before the first wait.
    o.SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    Frame(scene);
    EXPECT_EQ(out.size(), 2u);
    o.SetActive(true);
    RoutineHandle h2 = host.StartRoutine(Outer(out));
    scene.Destroy(o);
    Frame(scene);
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_EQ(scene.routines().Count(), 0u);
}

// A routine that switches another object off stops that object's routines in the middle of the
// frame's pass over the routines, and may start more first.
Routine SwitchOff(GameObject& other, Host& starter, std::vector<int>& out)
{
    co_await NextFrame{};
    for (int i = 0; i < 8; ++i)
        starter.StartRoutine(Steps(out));
    other.SetActive(false);
    out.push_back(9);
}

TEST(Routine, ARoutineMaySwitchOffAnObjectWhoseRoutinesAreStillToRun)
{
    Time::Reset();
    Scene scene;
    GameObject& a = scene.Create("a");
    GameObject& b = scene.Create("b");
    auto& first = a.AddComponent<Host>();
    auto& second = b.AddComponent<Host>();
    std::vector<int> out, stopped;
    // Started first, so it is resumed before the routine on b. In the first frame it switches b
    // off while that routine is still waiting for its turn, and the 2 it would push next does not
    // arrive.
    first.StartRoutine(SwitchOff(b, first, out));
    RoutineHandle later = second.StartRoutine(Outer(stopped));
    Frame(scene);
    Frame(scene);
    EXPECT_FALSE(later.IsRunning());
    EXPECT_EQ(stopped, (std::vector<int>{0, 1})) << "stopped before its next step";
    EXPECT_EQ(std::count(out.begin(), out.end(), 9), 1);
    Frame(scene);
    EXPECT_EQ(std::count(out.begin(), out.end(), 2), 8) << "the routines it started run on";
}

TEST(RectTransform, AnchorsPivotAndFill)
{
    Scene scene;
    GameObject& canvas = scene.Create("canvas", nullptr, true);
    auto& c = static_cast<RectTransform&>(canvas.transform());
    c.sizeDelta = {1080, 1920};
    c.pivot = {0, 0};
    GameObject& child = scene.Create("child", &canvas, true);
    auto& r = static_cast<RectTransform&>(child.transform());
    r.anchorMin = r.anchorMax = {0.5f, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {200, 100};
    r.anchoredPosition = {0, -50};
    // The anchor is at (540, 1920), the middle of the canvas's top edge. The offset puts the pivot
    // at (540, 1870), and taking off pivot times size, (100, 100), gives the corner (440, 1770).
    EXPECT_EQ(r.WorldRect(), (Rect{440, 1770, 200, 100}));
    r.Fill();
    EXPECT_EQ(r.WorldRect(), (Rect{0, 0, 1080, 1920}));
    r.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(r.position(), glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace tov

namespace tov {
namespace {

Routine SwitchOffLater(GameObject& other, std::vector<int>& out)
{
    co_await NextFrame{};
    other.SetActive(false);  // ends every routine of the other object, in the middle of the frame's tick
    out.push_back(1);
    co_await NextFrame{};
    out.push_back(2);
}

// Has no end of its own; it runs until its object is switched off or destroyed.
Routine Counting(std::vector<int>& out)
{
    while (true) {
        out.push_back(10);
        co_await NextFrame{};
    }
}

TEST(Routine, ARoutineThatSwitchesOffAnotherObjectEndsItsRoutinesAndGoesOn)
{
    Time::Reset();
    Scene scene;
    std::vector<int> out;
    GameObject& a = scene.Create("a");
    GameObject& b = scene.Create("b");
    Host& host = a.AddComponent<Host>();
    Host& other = b.AddComponent<Host>();
    // Several routines after the one that switches, so the tick still has some to walk afterwards.
    host.StartRoutine(SwitchOffLater(b, out));
    for (int i = 0; i < 3; ++i)
        other.StartRoutine(Counting(out));
    Frame(scene);
    Frame(scene);
    // Counted after b was switched off, so two more frames must leave the number as it is.
    const size_t counted = std::count(out.begin(), out.end(), 10);
    Frame(scene);
    Frame(scene);
    EXPECT_EQ(std::count(out.begin(), out.end(), 10), counted) << "the switched-off object's routines ended";
    EXPECT_EQ(std::count(out.begin(), out.end(), 2), 1);
}

}  // namespace
}  // namespace tov
