/*
 * Checks which graphic lies under a point, and which component is told about a press, release,
 * click, drag or wheel turn. Some tests ask the event system's raycast directly; others feed
 * pointer input through the test kit, which runs the frames, and then read counters filled by
 * button listeners. The fixture makes an event system and one screen canvas for each test, and
 * positions are mostly offsets from that canvas's centre.
 */
#include <gtest/gtest.h>
#include "UiTestKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/world/Camera.h"

namespace tov {
namespace {
using namespace testkit;

/// Counts what a button is told.
struct Counts {
    int clicks = 0, presses = 0, releases = 0;
};

struct Pointer : ::testing::Test {
    // Declared before the scene, so it is built first and destroyed after it.
    PlatformFakes fakes{false};
    Scene scene;
    GameObject* canvas = nullptr;

    void SetUp() override
    {
        Time::Reset();
        Input::BeginFrame();
        scene.Create("events").AddComponent<EventSystem>();
        canvas = &MakeCanvas(scene);
    }
    // A null parent means the fixture's canvas. The image takes hits unless a test turns
    // raycastTarget off, and the centre is relative to the parent.
    Image& Box(GameObject* parent, const char* name, glm::vec2 center, glm::vec2 size = {100, 100})
    {
        RectTransform& rt = UiObject(scene, parent ? parent : canvas, name, center, size);
        return rt.gameObject().AddComponent<Image>();
    }
    // The listeners hold counts by reference, so it must outlive the last input fed to the button.
    Button& ButtonAt(const char* name, glm::vec2 center, Counts& counts, GameObject* parent = nullptr)
    {
        Button& b = Box(parent, name, center).gameObject().AddComponent<Button>();
        b.onClick.AddListener([&counts] { ++counts.clicks; });
        b.onPress.AddListener([&counts] { ++counts.presses; });
        b.onRelease.AddListener([&counts] { ++counts.releases; });
        return b;
    }
    // Asks the raycast alone, with no input or frame, and gives an empty name when nothing is hit.
    std::string HitAt(glm::vec2 p)
    {
        const Graphic* g = EventSystem::Raycast(p);
        return g ? g->gameObject().name : "";
    }
};

TEST_F(Pointer, TheTopmostTargetTakesTheHit)
{
    Box(nullptr, "below", {0, 0});
    Image& above = Box(nullptr, "above", {50, 0});
    // Its offset adds to the parent's: 50 + 50 = 100, so it spans x 80 to 120.
    Box(&above.gameObject(), "child", {50, 0}, {40, 40});
    // Made last and so drawn on top, it would take the hit at x 20 if it were a target.
    Box(nullptr, "ignored", {0, 0}).raycastTarget = false;
    EXPECT_EQ(HitAt(C(-30, 0)), "below");
    EXPECT_EQ(HitAt(C(20, 0)), "above") << "a later sibling draws over an earlier one";
    EXPECT_EQ(HitAt(C(100, 0)), "child") << "children draw over their parents";
    EXPECT_EQ(HitAt(C(300, 0)), "");

    // A canvas with a higher order lies over this one, whatever the order it was made in.
    GameObject& top = MakeCanvas(scene, 5);
    UiObject(scene, &top, "overlay", {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
    // Made last but ordered lowest, so it is hit just where nothing else lies, as at x 300.
    GameObject& low = MakeCanvas(scene, -5);
    UiObject(scene, &low, "under", {0, 0}, {1000, 1000}).gameObject().AddComponent<Image>();
    EXPECT_EQ(HitAt(C(20, 0)), "overlay");
    EXPECT_EQ(HitAt(C(300, 0)), "under");
}

TEST_F(Pointer, WorldCanvasesTakeHitsThroughTheCameraBelowTheScreen)
{
    // The camera shows 100 canvas units to a world unit; the panel is a metre square at (3, 2).
    scene.Create("camera").AddComponent<Camera>().orthographicSize = Canvas::kReferenceSize.y / 200;
    GameObject& table = scene.Create("table", nullptr, true);
    table.AddComponent<Canvas>().worldSpace = true;
    auto& tableRect = static_cast<RectTransform&>(table.transform());
    tableRect.anchoredPosition = {3, 2};
    tableRect.sizeDelta = {100, 100};
    // 100 units at a scale of 0.01 make one world unit, which is 100 canvas units on screen.
    // Centred at (3, 2), the panel spans x 250 to 350, so 300 hits and 360 misses.
    table.transform().SetLocalScale(0.01f);
    UiObject(scene, &table, "panel", {0, 0}, {100, 100}).gameObject().AddComponent<Image>();
    EXPECT_EQ(HitAt(C(300, 200)), "panel");
    EXPECT_EQ(HitAt(C(360, 200)), "");
    // It lies on the screen canvas over the same spot, and screen canvases are asked before world
    // ones.
    Box(nullptr, "hud", {300, 200});
    EXPECT_EQ(HitAt(C(300, 200)), "hud");
}

TEST_F(Pointer, ACanvasInsideAnotherIsPartOfIt)
{
    Image& outer = Box(nullptr, "outer", {0, 0});
    GameObject& inner = UiObject(scene, &outer.gameObject(), "inner", {0, 0}, {50, 50}).gameObject();
    // As a root canvas, this order would put it under the fixture's canvas and "outer" would take
    // the hit.
    inner.AddComponent<Canvas>().sortingOrder = -100;
    Box(&inner, "deep", {0, 0}, {50, 50});
    EXPECT_EQ(Canvas::Roots(false).size(), 1u);
    EXPECT_EQ(HitAt(C(0, 0)), "deep") << "it draws, and is hit, where it sits in its canvas";
}

TEST_F(Pointer, CanvasGroupsLetHitsThroughOrSwallowThem)
{
    Counts under;
    ButtonAt("under", {0, 0}, under);
    // A later sibling that is larger than the button, so it covers the button entirely.
    Image& cover = Box(nullptr, "cover", {0, 0}, {300, 300});
    CanvasGroup& group = cover.gameObject().AddComponent<CanvasGroup>();

    group.blocksRaycasts = false;
    EXPECT_EQ(HitAt(C(0, 0)), "under");
    Tap(scene, C(0, 0));
    EXPECT_EQ(under.clicks, 1);

    // Not interactable, the cover still stops the press: nothing below a locked popup reacts.
    group.blocksRaycasts = true;
    group.interactable = false;
    Tap(scene, C(0, 0));
    EXPECT_EQ(under.clicks, 1);

    // A button inside a locked group takes no click either.
    Counts inside;
    // Added while the group is locked, so the lock must hold for children that join later too.
    ButtonAt("inside", {0, 0}, inside, &cover.gameObject());
    Tap(scene, C(0, 0));
    EXPECT_EQ(inside.clicks + inside.presses, 0);
    group.interactable = true;
    Tap(scene, C(0, 0));
    EXPECT_EQ(inside.clicks, 1);
}

TEST_F(Pointer, AMaskedViewTakesNoHitsOutsideItsMask)
{
    Image& view = Box(nullptr, "view", {0, 0}, {100, 100});
    view.gameObject().AddComponent<RectMask>();
    // With the view itself out of the raycast, a hit can come from the row alone.
    view.raycastTarget = false;
    // The row spans y -300 to 300 and the mask -50 to 50: y 40 is inside both, y 200 only in the
    // row.
    Box(&view.gameObject(), "row", {0, 0}, {100, 600});
    EXPECT_EQ(HitAt(C(0, 40)), "row");
    EXPECT_EQ(HitAt(C(0, 200)), "") << "the row goes on beyond the mask but is hidden there";
}

TEST_F(Pointer, AClickNeedsTheReleaseOverTheSameButton)
{
    Counts a, b;
    ButtonAt("a", {0, 0}, a);
    ButtonAt("b", {200, 0}, b);

    Press(scene, C(0, 0));
    EXPECT_EQ(a.presses, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    MoveTo(scene, C(200, 0));
    Release(scene, C(200, 0));
    EXPECT_EQ(a.releases, 1) << "the release goes where the press went";
    EXPECT_EQ(a.clicks + b.clicks + b.presses, 0);

    Tap(scene, C(10, 10));
    EXPECT_EQ(a.clicks, 1);

    // Wandering off and back is a drag, not a click.
    Press(scene, C(0, 0));
    // At y 40 the pointer is still on the button, which reaches to 50. The distance moved costs
    // the click, even with no drag handler there and the pointer back where it began.
    MoveTo(scene, C(0, 40));
    MoveTo(scene, C(0, 0));
    Release(scene, C(0, 0));
    EXPECT_EQ(a.clicks, 1);
}

TEST_F(Pointer, ADisabledButtonTakesNoClick)
{
    Counts a;
    Button& button = ButtonAt("a", {0, 0}, a);
    button.SetInteractable(false);
    Tap(scene, C(0, 0));
    EXPECT_EQ(a.clicks + a.presses + a.releases, 0);
    EXPECT_TRUE(EventSystem::IsPointerOverUI()) << "it still covers the world";

    button.SetInteractable(true);
    // Interactable is on again here, so the disabled component alone must stop the click.
    button.SetEnabled(false);
    Tap(scene, C(0, 0));
    EXPECT_EQ(a.clicks, 0);
    button.SetEnabled(true);
    Tap(scene, C(0, 0));
    EXPECT_EQ(a.clicks, 1);
}

TEST_F(Pointer, APressOutsideTheUiBelongsToTheWorld)
{
    Box(nullptr, "panel", {0, 0});
    Press(scene, C(400, 400));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    MoveTo(scene, C(0, 0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI()) << "a press that began on the world stays there";
    Release(scene, C(0, 0));
    // The release ends the world's hold on the pointer, which now rests over the panel.
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
}

/// Records the drag calls it gets.
struct DragRecorder : Component, IDragHandler, IScrollHandler {
    std::vector<std::string> calls;
    float wheel = 0;
    void OnBeginDrag(const PointerEventData&) override { calls.push_back("begin"); }
    // Logs the vertical part alone, as the test moves the pointer straight up.
    void OnDrag(const PointerEventData& e) override { calls.push_back(fmt::format("drag {}", e.delta.y)); }
    void OnEndDrag(const PointerEventData&) override { calls.push_back("end"); }
    void OnScroll(float steps) override { wheel += steps; }
};

TEST_F(Pointer, DragsStartBeyondTheThresholdAndReachTheParentThatHandlesThem)
{
    Image& list = Box(nullptr, "list", {0, 0}, {400, 400});
    auto& recorder = list.gameObject().AddComponent<DragRecorder>();
    Counts row;
    // The row covers the list's centre and handles no drags itself, so they have to climb to its
    // parent.
    ButtonAt("row", {0, 0}, row, &list.gameObject());

    Press(scene, C(0, 0));
    MoveTo(scene, C(0, EventSystem::kDragThreshold - 1));
    EXPECT_TRUE(recorder.calls.empty());
    MoveTo(scene, C(0, 30));
    MoveTo(scene, C(0, 50));
    Release(scene, C(0, 50));
    // Each step counts from the pointer's last place, not from the press. The first move stops at
    // 9, one short of the threshold, so the next gives 30 - 9 = 21, and then 50 - 30 = 20.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "drag 21", "drag 20", "end"}));
    EXPECT_EQ(row.clicks, 0);

    // No position is set on this event; the pointer was last released over the list.
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.wheel = 2;
    Input::Feed(wheel);
    Frame(scene);
    EXPECT_EQ(recorder.wheel, 2);
}

TEST_F(Pointer, AButtonDestroyedWhileHeldIsNotCalled)
{
    Counts a;
    Button& button = ButtonAt("a", {0, 0}, a);
    Press(scene, C(0, 0));
    scene.Destroy(button.gameObject());
    // A whole frame passes before the release, so the event system is left holding a press whose
    // button is gone.
    Frame(scene);
    Release(scene, C(0, 0));
    // Presses are left out of the sum, since the press came before the button was destroyed.
    EXPECT_EQ(a.releases + a.clicks, 0);
}

}  // namespace
}  // namespace tov
