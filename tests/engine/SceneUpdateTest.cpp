// The scene keeps its list of components to update, and every object's active-in-hierarchy state,
// from frame to frame instead of walking the tree each time. What changes in the middle of a frame
// must take effect exactly as a fresh walk would have it: a switched-off, moved or destroyed object
// stops at once, and a new or switched-on one starts with the next frame.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace tov {
namespace {

/// Runs a deed in its Update: the one who changes the tree in the middle of a frame.
struct Actor : Component {
    std::function<void()> deed;
    void Update() override
    {
        if (deed)
            std::exchange(deed, nullptr)();
    }
};

struct Counter : Component {
    int updates = 0;
    int lateUpdates = 0;
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

/// Has no frame hooks of its own; it must not keep anything else from its frames.
struct Quiet : Component {};

void Frame(Scene& scene)
{
    Time::Advance(1.f / 60);
    scene.Update();
}

struct Fixture {
    Scene scene;
    // The actor comes first in hierarchy order, so what it does is seen by the counter in the same frame.
    Actor& actor = scene.Create("actor").AddComponent<Actor>();
    GameObject& box = scene.Create("box");
    GameObject& shelf = scene.Create("shelf");
    GameObject& item = scene.Create("item", &box);
    Counter& counter = item.AddComponent<Counter>();
};

TEST(SceneUpdate, ChangesInTheMiddleOfAFrameTakeEffectOnTheRightFrame)
{
    struct Case {
        std::string what;
        std::function<void(Fixture&)> deed;
        int updatesThatFrame;  // the counter's Update in the frame the deed is done
        int updatesAfter;      // in each of the frames after it
    };
    const std::vector<Case> cases = {
        {"its object switched off", [](Fixture& f) { f.item.SetActive(false); }, 0, 0},
        {"its parent switched off", [](Fixture& f) { f.box.SetActive(false); }, 0, 0},
        {"moved under a switched-off parent",
         [](Fixture& f) {
             f.shelf.SetActive(false);
             f.item.SetParent(&f.shelf);
         },
         0, 0},
        {"destroyed", [](Fixture& f) { f.scene.Destroy(f.item); }, 0, 0},
        {"disabled", [](Fixture& f) { f.counter.SetEnabled(false); }, 0, 0},
        {"switched off and on again", [](Fixture& f) {
             f.box.SetActive(false);
             f.box.SetActive(true);
         }, 1, 1},
        {"moved to another parent", [](Fixture& f) { f.item.SetParent(&f.shelf); }, 1, 1},
        {"a quiet component added beside it", [](Fixture& f) { f.item.AddComponent<Quiet>(); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Time::Reset();
        Fixture f;
        Frame(f.scene);
        Frame(f.scene);
        ASSERT_EQ(f.counter.updates, 2);
        Ref<Counter> counter(f.counter);
        f.actor.deed = [&f, &c] { c.deed(f); };
        Frame(f.scene);
        if (counter) {
            EXPECT_EQ(counter->updates, 2 + c.updatesThatFrame);
            EXPECT_EQ(counter->lateUpdates, 2 + c.updatesThatFrame);
        }
        Frame(f.scene);
        Frame(f.scene);
        if (counter)
            EXPECT_EQ(counter->updates, 2 + c.updatesThatFrame + 2 * c.updatesAfter);
        else
            EXPECT_EQ(c.updatesAfter, 0) << "gone, and so no more updates";
    }
}

TEST(SceneUpdate, WhatIsMadeOrSwitchedOnInAFrameStartsWithTheNextFrame)
{
    Time::Reset();
    Fixture f;
    f.shelf.SetActive(false);
    Counter& onShelf = f.scene.Create("later", &f.shelf).AddComponent<Counter>();
    Frame(f.scene);
    Frame(f.scene);
    // Switched on, with nothing else changed since the last frames.
    f.actor.deed = [&] { f.shelf.SetActive(true); };
    Frame(f.scene);
    EXPECT_EQ(onShelf.updates, 0);
    Frame(f.scene);
    EXPECT_EQ(onShelf.updates, 1);
    Counter* made = nullptr;
    f.actor.deed = [&] { made = &f.scene.Create("made", &f.box).AddComponent<Counter>(); };
    Frame(f.scene);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->updates, 0);
    Frame(f.scene);
    EXPECT_EQ(made->updates, 1);
    // Between frames: off for one frame, on again for the next.
    f.shelf.SetActive(false);
    Frame(f.scene);
    f.shelf.SetActive(true);
    Frame(f.scene);
    EXPECT_EQ(onShelf.updates, 4);
    // A component enabled again after a frame without it.
    made->SetEnabled(false);
    Frame(f.scene);
    made->SetEnabled(true);
    Frame(f.scene);
    EXPECT_EQ(made->updates, 4);
}

TEST(SceneUpdate, ActiveInHierarchyFollowsSwitchesAndMovesDeepDown)
{
    Scene scene;
    GameObject& a = scene.Create("a");
    GameObject& b = scene.Create("b", &a);
    GameObject& c = scene.Create("c", &b);
    GameObject& other = scene.Create("other");
    const auto states = [&] {
        return std::vector<bool>{a.activeInHierarchy(), b.activeInHierarchy(), c.activeInHierarchy()};
    };
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
    a.SetActive(false);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    c.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, false}));
    c.SetActive(true);
    other.SetActive(false);
    b.SetParent(&other);
    EXPECT_EQ(states(), (std::vector<bool>{true, false, false}));
    GameObject& made = scene.Create("made", &c);
    EXPECT_FALSE(made.activeInHierarchy());
    b.SetParent(nullptr);
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(made.activeInHierarchy());
}

}  // namespace
}  // namespace tov
