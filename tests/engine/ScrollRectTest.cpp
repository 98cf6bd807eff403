/*
 * Feeds pointer and wheel events to a scroll view, runs frames and checks where the content comes
 * to rest. The fixture hangs 1000 units of content in a view 200 tall, so the offset read by Y
 * runs from 0 at the top to 800 at the bottom, while the normalized position runs the other way,
 * from 1 to 0. Drags may carry the content past either end, and it then needs further frames to
 * spring back. The last test builds the same view from a template and ties it to a scrollbar.
 */
#include <gtest/gtest.h>
#include "UiTestKit.h"
#include "engine/asset/Template.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace tov {
namespace {
using namespace testkit;

/// A 200x200 view at the canvas centre over a 1000 tall column, hung from the view's top.
struct Scrolling : ::testing::Test {
    Scene scene;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override
    {
        Time::Reset();
        Input::BeginFrame();
        scene.Create("events").AddComponent<EventSystem>();
        GameObject& canvas = MakeCanvas(scene);
        RectTransform& view = UiObject(scene, &canvas, "view", {0, 0}, {200, 200});
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<RectMask>();
        content = &UiObject(scene, &view.gameObject(), "content", {0, 0}, {0, 1000});
        // The anchors span the view's width, so a sizeDelta of 0 across means exactly as wide as
        // the view. With anchor and pivot both at the top, an offset of 0 lines up the two top
        // edges and a positive one moves the content up.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
    }
    void Wheel(float steps)
    {
        InputEvent e;
        e.kind = InputEvent::Kind::Wheel;
        e.wheel = steps;
        // The event is fed before the frame, whose update then acts on it.
        Input::Feed(e);
        Frame(scene);
    }
    void Settle(float seconds = 2)
    {
        // Steps are counted as sixtieths of a second, so the default of 2 runs about 120 frames.
        for (float t = 0; t < seconds; t += 1.f / 60)
            Frame(scene);
    }
    float Y() const { return content->anchoredPosition.y; }
};

TEST_F(Scrolling, TheWheelScrollsAndStopsAtBothEnds)
{
    // The wheel goes to what lies under the pointer, so the pointer has to be over the view first.
    Pointer(InputEvent::Kind::PointerMove, C(0, 0));
    Wheel(-1);
    EXPECT_EQ(Y(), scroll->scrollSensitivity) << "towards the user shows what lies below";
    // Far more than the content holds. The wheel stops dead at 1000 - 200 = 800 with no stretch,
    // which is why an exact compare right after one frame works.
    Wheel(-100);
    EXPECT_EQ(Y(), 800) << "the last row rests on the view's bottom";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    Wheel(100);
    EXPECT_EQ(Y(), 0);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);

    // The view reaches 100 up from the centre, so this point is outside it.
    Pointer(InputEvent::Kind::PointerMove, C(0, 300));
    Wheel(-1);
    EXPECT_EQ(Y(), 0) << "the wheel beside the view does not scroll it";
}

TEST_F(Scrolling, DraggingPastAnEndStretchesAndSpringsBack)
{
    Press(scene, C(0, 0));
    for (int y = 0; y >= -300; y -= 30)
        MoveTo(scene, C(0, float(y)));
    EXPECT_LT(Y(), -20) << "the content follows past its top";
    EXPECT_GT(Y(), -300) << "but less than the pointer";
    Release(scene, C(0, -300));
    Settle();
    EXPECT_NEAR(Y(), 0, 0.01);
}

TEST_F(Scrolling, AFlingGlidesOnAndStopsInsideTheContent)
{
    Press(scene, C(0, -50));
    // Dragging upwards pulls the content up, so Y grows.
    for (int y = -50; y <= 50; y += 25)
        MoveTo(scene, C(0, float(y)));
    const float atRelease = Y();
    Release(scene, C(0, 50));
    EXPECT_GT(scroll->velocity().y, 0);
    Settle(0.25f);
    EXPECT_GT(Y(), atRelease) << "it keeps going after the release";
    Settle(5);
    // The glide has to end at exactly zero, not just become slow.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0, 0));
    EXPECT_GE(Y(), 0);
    EXPECT_LE(Y(), 800);

    // A fling towards the end runs into it and comes to rest there.
    scroll->SetNormalizedPosition({0, 0.05f});
    // A normalized 0.05 is an offset of 0.95 * 800 = 760, just 40 short of the end, so a drag of
    // 160 runs past it and the content has to come back to 800.
    Press(scene, C(0, -80));
    for (int y = -80; y <= 80; y += 40)
        MoveTo(scene, C(0, float(y)));
    Release(scene, C(0, 80));
    Settle(5);
    EXPECT_NEAR(Y(), 800, 0.01);
}

TEST_F(Scrolling, ShortContentRestsAtTheTop)
{
    // At 150 the content is shorter than the view and has no room to scroll, so the offset of 40
    // must be undone.
    content->sizeDelta.y = 150;
    content->anchoredPosition.y = 40;
    Settle();
    EXPECT_NEAR(Y(), 0, 0.01);
}

TEST(ScrollView, AScrollbarFollowsTheViewAndSteersIt)
{
    Time::Reset();
    Input::BeginFrame();
    Scene scene;
    scene.Create("events").AddComponent<EventSystem>();
    GameObject& canvas = MakeCanvas(scene);
    auto t = Template::Parse(R"(
        <object name="view" size="200 200">
          <Image/>
          <RectMask/>
          <ScrollRect content="content" verticalScrollbar="bar"/>
          <object name="content" anchorMin="0 1" anchorMax="1 1" pivot="0.5 1" size="0 1000"/>
          <object name="bar" pos="90 0" size="20 200">
            <Scrollbar direction="bottomToTop" handle="handle"/>
            <object name="handle"><Image/></object>
          </object>
        </object>)", "templates/TestScroll.xml");
    ASSERT_TRUE(t);
    GameObject& view = t->Instantiate(scene, &canvas);
    Layout layout(view, t->file());
    auto* scroll = view.GetComponent<ScrollRect>();
    auto* bar = layout.Get<Scrollbar>("bar");
    auto& handle = static_cast<RectTransform&>(layout.Object("handle")->transform());
    ASSERT_TRUE(scroll && bar);
    Frame(scene);
    // The view shows 200 of 1000, hence a handle of 0.2. At the top the value is 1 and the handle
    // covers 0.8 to 1 of the bar.
    EXPECT_FLOAT_EQ(bar->size, 0.2f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(handle.anchorMin.y, 0.8f);

    // The bar moves the content at once, before a frame runs: (1 - 0.5) * 800 = 400.
    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition.y, 400);
    Frame(scene);
    // The handle spans 40 of the bar's 200 and travels the other 160: dragging it down by 80 takes
    // the view from the middle to the bottom.
    Press(scene, C(90, 0));
    MoveTo(scene, C(90, -40));
    MoveTo(scene, C(90, -80));
    Release(scene, C(90, -80));
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition.y, 800);
    scroll->SetNormalizedPosition({0, 0});
    Frame(scene);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(handle.anchorMax.y, 0.2f);
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace tov
