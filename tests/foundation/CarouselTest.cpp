/*
 * Drives a paged carousel by its dots, by finger and by its own timer, and checks the page index,
 * scroll value and dot marks. Build wires a row of pages, a row of dots and a scrollbar to a
 * RollingRect; the helpers then move the bar or send pointer events, and Run steps the scene so
 * that snaps can play out. With several pages, the scroll value runs evenly from 0 at the first to
 * 1 at the last. Time and Input are shared between tests, so the fixture resets the clock on both
 * sides of a test.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/ui/widgets/OnPointerLink.h"
#include "foundation/ui/widgets/RollingRect.h"

namespace tov {
namespace {

constexpr float kFrame = 0.02f;
constexpr glm::vec2 kPageSize{300, 400};
constexpr float kSpacing = 20;

class CarouselTest : public ::testing::Test {
protected:
    CarouselTest() { Time::Reset(); }
    ~CarouselTest() override
    {
        Time::Reset();
        Input::BeginFrame();
    }

    // The root is inactive while the objects are wired, so the carousel becomes active with its
    // contents, dots and bar already set. Call it once per test, as pages and dots are appended.
    void Build(int pageCount, bool autoRolling = false)
    {
        root.SetActive(false);
        GameObject& row = scene.Create("contents", &root, true);
        row.AddComponent<HorizontalLayoutGroup>().spacing = kSpacing;
        for (int i = 0; i < pageCount; ++i) {
            GameObject& page = scene.Create("page", &row, true);
            static_cast<RectTransform&>(page.transform()).sizeDelta = kPageSize;
            pages.push_back(&page);
        }
        GameObject& dotRow = scene.Create("dots", &root, true);
        for (int i = 0; i < pageCount + 1; ++i) {  // one spare dot, which must stay hidden
            GameObject& dot = scene.Create("dot", &dotRow, true);
            dots.push_back(&dot.AddComponent<Button>());
            // The order matters: Unmarked reads child 0 and Marked reads child 1.
            scene.Create("off", &dot, true);
            scene.Create("on", &dot, true);
        }
        bar = &scene.Create("bar", &root, true).AddComponent<Scrollbar>();
        carousel = &root.AddComponent<RollingRect>();
        carousel->contents = &static_cast<RectTransform&>(row.transform());
        carousel->rollingBtnParent = &static_cast<RectTransform&>(dotRow.transform());
        carousel->scrollBar = bar;
        carousel->autoRolling = autoRolling;
        root.SetActive(true);
    }
    void Run(float seconds)
    {
        // Rounding keeps a quotient such as 0.32 / 0.02 at 16 frames even if the float result
        // falls just under it.
        for (int i = 0, n = int(std::lround(seconds / kFrame)); i < n; ++i) {
            Time::Advance(kFrame);
            scene.Update();
        }
    }
    static PointerEventData At(float x)
    {
        PointerEventData e;
        e.position = {x, 900};
        return e;
    }
    // A finger that presses at x, drags the row so that the scroll value moves by `scrolled`, and
    // lets go `moved` units further along.
    void Drag(float x, float scrolled, float moved)
    {
        // No frame runs between press and release, so the carousel sees the moved bar and the
        // finger's travel together.
        carousel->OnPointerDown(At(x));
        bar->SetValue(bar->value() + scrolled);
        carousel->OnPointerUp(At(x + moved));
    }
    // The 0.4 s outlasts the 0.3 s snap, so the bar is at rest on return. For the current page the
    // click does nothing and just the time passes.
    void GoTo(int page)
    {
        dots[size_t(page)]->onClick.Invoke();
        Run(0.4f);
    }
    bool Marked(int dot) const { return dots[size_t(dot)]->gameObject().children()[1]->activeSelf(); }
    bool Unmarked(int dot) const { return dots[size_t(dot)]->gameObject().children()[0]->activeSelf(); }

    // Declared before root, whose initialiser creates an object in it.
    Scene scene;
    GameObject& root = scene.Create("carousel", nullptr, true);
    std::vector<GameObject*> pages;
    std::vector<Button*> dots;
    Scrollbar* bar = nullptr;
    RollingRect* carousel = nullptr;
};

TEST_F(CarouselTest, LaysOutPagesValuesAndDots)
{
    Build(4);
    // Hiding one page and adding another leaves four that count, so the values step by a third and
    // four of the five dots show.
    pages[3]->SetActive(false);
    scene.Create("page", pages[0]->parent(), true);  // a page added later, with the default size
    carousel->Resize();
    const std::vector<float> values{0, 1.f / 3, 2.f / 3, 1};
    EXPECT_EQ(carousel->pageValues(), values);
    // Three pages of 300, one of the default 100 and three gaps of 20 make 1060.
    EXPECT_EQ(carousel->contents->sizeDelta, glm::vec2(3 * kPageSize.x + 100 + 3 * kSpacing, 0));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(Marked(0));
    EXPECT_FALSE(Unmarked(0));
    for (int i = 1; i < 4; ++i) {
        EXPECT_TRUE(dots[size_t(i)]->gameObject().activeSelf());
        EXPECT_FALSE(Marked(i));
        EXPECT_TRUE(Unmarked(i));
    }
    EXPECT_FALSE(dots[4]->gameObject().activeSelf());
}

TEST_F(CarouselTest, SwipesTurnThePageAndShortDragsGoBack)
{
    Build(4);
    GoTo(1);
    EXPECT_EQ(carousel->contentsIdx(), 1);
    EXPECT_FLOAT_EQ(bar->value(), 1.f / 3);
    struct Case {
        float scrolled, moved;
        int page;
    };
    // From page 1 at 1/3, the first swipe leaves the bar at 0.433, still nearest to page 1, since
    // the midpoint is 0.5. The turn therefore comes from the finger's travel: 200 units are
    // enough, 60 are not.
    const Case cases[] = {
        {0.1f, -200, 2},   // a swipe left turns to the next page
        {-0.1f, 200, 0},   // a swipe right to the previous one
        {0.05f, -60, 1},   // a short drag left comes back
        {-0.05f, 60, 1},   // and so does a short drag right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        GoTo(1);
        Drag(500, c.scrolled, c.moved);
        EXPECT_TRUE(carousel->scrolling());
        Run(0.32f);
        EXPECT_FALSE(carousel->scrolling());
        EXPECT_EQ(carousel->contentsIdx(), c.page);
        EXPECT_FLOAT_EQ(bar->value(), carousel->pageValues()[size_t(c.page)]);
        EXPECT_TRUE(Marked(c.page));
    }
    GoTo(2);
    Drag(500, 0, 0.01f);  // a tap
    EXPECT_FALSE(carousel->scrolling());
    EXPECT_FLOAT_EQ(bar->value(), 2.f / 3);
}

TEST_F(CarouselTest, SnapsToTheNearestPageWhenLeftBetweenPagesAndAPressStopsASnap)
{
    Build(4);
    // Page 2 at 2/3 is 0.067 away and page 1 at 1/3 is 0.267 away, so the snap heads for page 2.
    bar->SetValue(0.6f);
    Run(kFrame);
    EXPECT_TRUE(carousel->scrolling());
    EXPECT_EQ(carousel->contentsIdx(), 2);
    carousel->OnPointerDown(At(400));
    EXPECT_FALSE(carousel->scrolling());
    const float held = bar->value();
    Run(1);
    EXPECT_EQ(bar->value(), held);  // nothing moves while it is held
    // Released where it was pressed, the finger has no travel, yet the bar is still off a page and
    // the snap starts again.
    carousel->OnPointerUp(At(400));
    Run(0.4f);
    EXPECT_FLOAT_EQ(bar->value(), 2.f / 3);
}

TEST_F(CarouselTest, DotsTurnToTheirPageButTheCurrentOneDoesNothing)
{
    Build(3);
    dots[0]->onClick.Invoke();
    EXPECT_FALSE(carousel->scrolling());
    dots[2]->onClick.Invoke();
    EXPECT_TRUE(carousel->scrolling());
    // The mark moves at the click, before the bar has travelled.
    EXPECT_TRUE(Marked(2));
    Run(0.1f);
    // A third of the 0.3 s has passed on the way from 0 to 1.
    EXPECT_NEAR(bar->value(), 1.f / 3, 1e-5f);  // a linear snap over 0.3 s
    Run(0.22f);
    EXPECT_EQ(bar->value(), 1);
}

TEST_F(CarouselTest, TurnsByItselfInRealTimeAndWrapsFromTheLastPage)
{
    Build(3, true);
    Time::SetTimeScale(0);  // a paused game does not stop it
    Run(2.02f);
    EXPECT_EQ(carousel->contentsIdx(), 1);
    Run(0.32f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    GoTo(2);
    // The wait starts over when a snap ends. GoTo leaves about 0.1 s of it behind, 1.9 s more
    // stops just short of the turn, and the next 0.2 s goes past it.
    Run(1.9f);
    EXPECT_FALSE(carousel->scrolling());
    Run(0.2f);
    EXPECT_EQ(carousel->contentsIdx(), 0);
    EXPECT_TRUE(carousel->scrolling());
    Run(0.32f);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(Marked(0));
}

TEST_F(CarouselTest, OnePageSitsAtOneAndNeverTurnsByItself)
{
    Build(1, true);
    // Spreading pages evenly divides by their count less one, which is zero here, so a single page
    // has a fixed value of 1.
    EXPECT_EQ(carousel->pageValues(), std::vector<float>{1});
    EXPECT_TRUE(Marked(0));
    Run(5);
    EXPECT_EQ(bar->value(), 1);  // the snap to its one page, and nothing after
    EXPECT_EQ(carousel->contentsIdx(), 0);
    // A swipe long enough to turn a page elsewhere has no next page to go to.
    Drag(500, 0, -300);
    Run(0.4f);
    EXPECT_EQ(carousel->contentsIdx(), 0);
}

TEST_F(CarouselTest, WithoutPagesItReportsAndStaysStill)
{
    Build(0);
    EXPECT_TRUE(carousel->pageValues().empty());
    // Neither the moved bar nor the long swipe may start a snap when there is no page to aim at.
    Drag(500, 0.3f, -300);
    Run(3);
    EXPECT_FALSE(carousel->scrolling());
}

TEST_F(CarouselTest, ALinkOnAPagePassesItsPressAndTheReleaseAnywhere)
{
    Build(3);
    // This link sits below the carousel's root, on page 1; stray lies outside it and so is never
    // given a carousel.
    GameObject& buy = scene.Create("buy", pages[1], true);
    auto& link = buy.AddComponent<OnPointerLink>();
    auto& stray = scene.Create("stray", nullptr, true).AddComponent<OnPointerLink>();
    Run(kFrame);  // the carousel's first frame hands itself to the links below it
    EXPECT_EQ(link.rollingRt.get(), carousel);
    EXPECT_FALSE(stray.rollingRt);
    GoTo(1);
    link.OnPointerDown(At(600));
    EXPECT_TRUE(carousel->isDown());
    // With three pages 0.6 is still nearest to page 1 at 0.5, so ending on page 2 shows that the
    // release position reached the carousel.
    bar->SetValue(0.6f);
    Input::SetOutputToCanvas({1, 1}, {0, 0}, 1920);
    Input::BeginFrame();
    // The release comes through Input, not through a call on the link, and at a different place
    // from the press. From x = 600 to 350 is the travel of 250.
    Input::Feed({.kind = InputEvent::Kind::PointerUp, .position = {350, 1000}});
    Run(kFrame);
    // Run does not begin a new input frame, so this keeps the release from being seen again in the
    // frames below.
    Input::BeginFrame();
    EXPECT_FALSE(link.isDown());
    EXPECT_FALSE(carousel->isDown());
    Run(0.3f);
    EXPECT_EQ(carousel->contentsIdx(), 2);  // a swipe of 250 to the left

    stray.OnPointerDown(At(0));  // no carousel: only its own flag changes
    EXPECT_TRUE(stray.isDown());
    // Deactivating the object clears the flag although no release came.
    stray.gameObject().SetActive(false);
    EXPECT_FALSE(stray.isDown());
}

}  // namespace
}  // namespace tov
