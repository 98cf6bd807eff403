/*
 * Holds a carousel's pages as scroll values from 0 to 1 and moves a scroll bar between them. Awake
 * finds the objects, then Resize builds the page values and dots that the rest relies on. Dot
 * clicks, swipes, the timer and the check for a stop between pages each choose a page and pass its
 * value to SetScroll, and Update plays the movement out frame by frame. The index must be set
 * before SetScroll, because that call redraws the dots from it. While a press is held, Update
 * starts no movement of its own.
 */
#include "foundation/ui/widgets/RollingRect.h"
#include <algorithm>
#include <cmath>
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "foundation/ui/widgets/OnPointerLink.h"

namespace tov {
namespace {
// A release this close to its press is a tap, not a drag.
constexpr float kTapDistance = 0.012f;
// A scroll value this close to a page's counts as on that page.
constexpr float kOnPageTolerance = 0.01f;

template <class T>
T* FindOn(GameObject& from, const std::string& path, const char* what)
{
    // An empty path is not logged here; Resize reports any reference that is still null.
    if (path.empty())
        return nullptr;
    GameObject* o = from.Find(path);
    T* found = o ? o->GetComponent<T>() : nullptr;
    if (found == nullptr)
        Log::Error("RollingRect on {}: no {} at {}", from.Path(), what, path);
    return found;
}
}  // namespace

void RollingRect::Awake()
{
    // A reference already set from code wins over its path.
    if (contents == nullptr)
        contents = FindOn<RectTransform>(gameObject(), contentsPath, "contents");
    if (rollingBtnParent == nullptr)
        rollingBtnParent = FindOn<RectTransform>(gameObject(), dotsPath, "dot row");
    if (scrollBar == nullptr)
        scrollBar = FindOn<Scrollbar>(gameObject(), scrollBarPath, "scroll bar");
    Resize();
}

void RollingRect::Start()
{
    std::vector<OnPointerLink*> links;
    gameObject().GetComponentsInChildren(links);
    for (OnPointerLink* link : links)
        link->rollingRt = this;
}

void RollingRect::Resize()
{
    // Leaving here on the first call keeps the page values empty, which Update and OnPointerUp
    // check before using them.
    if (contents == nullptr || rollingBtnParent == nullptr || scrollBar == nullptr) {
        Log::Error("RollingRect on {}: contents, dot row and scroll bar must all be set", gameObject().Path());
        return;
    }
    index = 0;
    const std::vector<RectTransform*> pages = GetChildren<RectTransform>(*contents, false);
    const int count = int(pages.size());
    btnList = GetChildren<Button>(*rollingBtnParent, true);

    float width = count > 1 ? LayoutSpacing() * float(count - 1) : 0;
    for (const RectTransform* page : pages)
        width += page->size().x;
    contents->sizeDelta = {width, 0};

    scrollBarValues.clear();
    // Four pages give a step of 1/3 and the values 0, 0.333, 0.667 and 1.
    contentsInterval = count > 1 ? 1.f / float(count - 1) : 0;
    for (int i = 0; i < count; ++i)
        scrollBarValues.push_back(contentsInterval * float(i));
    if (count == 0)
        Log::Error("RollingRect on {}: it has no active page", gameObject().Path());
    else {
        // Exact ends, whatever the division left; a single page sits at the end.
        scrollBarValues.front() = 0;
        scrollBarValues.back() = 1;
    }
    ShowValue(0);
    MarkDots();
    BindDots();
    RebuildLayout();
}

// PENDING: the row's layout group comes with the UI toolkit's layouts.
float RollingRect::LayoutSpacing() const { return 0; }
void RollingRect::RebuildLayout() {}

void RollingRect::BindDots()
{
    for (Button* dot : btnList)
        dot->gameObject().SetActive(false);
    if (btnList.size() < scrollBarValues.size())
        Log::Error("RollingRect on {}: {} pages but only {} dots", gameObject().Path(), scrollBarValues.size(),
                   btnList.size());
    const size_t shown = std::min(btnList.size(), scrollBarValues.size());
    for (size_t i = 0; i < shown; ++i) {
        Button* dot = btnList[i];
        dot->gameObject().SetActive(true);
        // Resize may run again, and without this one click would run several listeners. It also
        // drops listeners that other code added to the dot.
        dot->onClick.RemoveAllListeners();
        const int page = int(i);
        dot->onClick.AddListener([self = Ref<RollingRect>(this), page] {
            if (self && page != self->index) {
                self->index = page;
                self->SetScroll(self->scrollBarValues[size_t(page)]);
            }
        });
    }
}

void RollingRect::MarkDots()
{
    for (size_t i = 0; i < btnList.size(); ++i) {
        const auto& marks = btnList[i]->gameObject().children();
        const bool current = int(i) == index;
        // The first child is the mark of an ordinary page and the second that of the current one;
        // a dot with fewer than two children is left as it is.
        if (marks.size() >= 2) {
            marks[0]->SetActive(!current);
            marks[1]->SetActive(current);
        }
    }
}

float RollingRect::ScrollValue() const { return scrollBar ? scrollBar->value() : 0; }

void RollingRect::ShowValue(float value)
{
    if (scrollBar == nullptr)
        return;
    scrollBar->SetValue(value);
    scrollBar->Rebuild();
}

// Also moves the index, so the three searches below change state as well as return a value. The
// page must exist: callers make sure that there is at least one.
float RollingRect::PageValue(int page)
{
    index = page;
    return scrollBarValues[size_t(page)];
}

// Searches from the scroll value, not the index, so a half-dragged carousel gets the first page
// beyond where it now stands.
float RollingRect::NextPage()
{
    const float value = ScrollValue();
    for (size_t i = 0; i < scrollBarValues.size(); ++i)
        if (scrollBarValues[i] > value)
            return PageValue(int(i));
    return PageValue(contentsCount() - 1);
}

// Gives the page at or before the scroll value, by stepping back from the first one beyond it.
// With pages at 0, 0.5 and 1, a value of 0.55 gives 0.5 and 0.45 gives 0.
float RollingRect::PrevPage()
{
    const float value = ScrollValue();
    if (value >= scrollBarValues.back())
        return PageValue(contentsCount() - 1);
    for (size_t i = 0; i < scrollBarValues.size(); ++i)
        if (scrollBarValues[i] > value)
            return PageValue(std::max(int(i) - 1, 0));
    return PageValue(0);
}

float RollingRect::NearestPage()
{
    const float value = ScrollValue();
    int best = 0;
    // The strict comparison leaves a tie with the earlier page: 0.25 between 0 and 0.5 goes to 0.
    for (size_t i = 1; i < scrollBarValues.size(); ++i)
        if (std::abs(scrollBarValues[i] - value) < std::abs(scrollBarValues[size_t(best)] - value))
            best = int(i);
    return PageValue(best);
}

bool RollingRect::OffPage() const
{
    const float value = ScrollValue();
    return std::none_of(scrollBarValues.begin(), scrollBarValues.end(),
                        [value](float v) { return std::abs(v - value) <= kOnPageTolerance; });
}

void RollingRect::SetScroll(float target)
{
    snapping = true;
    t1 = 0;
    startValue = ScrollValue();
    targetValue = target;
    MarkDots();
    // Any movement restarts the wait for automatic turning, so a page chosen by hand stays for a
    // full interval.
    t2 = 0;
}

void RollingRect::Update()
{
    if (scrollBarValues.empty())
        return;
    const float dt = Time::unscaledDeltaTime();
    // Catches a carousel left between pages with no movement running, such as after a tap that
    // stopped a snap.
    if (!down && !snapping && OffPage())
        SetScroll(NearestPage());
    if (snapping) {
        t1 += dt;
        const float progress = std::clamp(t1 / nextPageDuration, 0.f, 1.f);
        ShowValue(startValue + (targetValue - startValue) * progress);
        if (t1 >= nextPageDuration)
            snapping = false;
    }
    if (autoRolling && !snapping && !down && contentsCount() >= 2) {
        t2 += dt;
        if (t2 > autoRollingInterval) {
            // The last page has no next one, so the roll runs back to the first.
            if (index == contentsCount() - 1) {
                index = 0;
                SetScroll(0);
            } else {
                SetScroll(NextPage());
            }
        }
    }
}

void RollingRect::OnPointerDown(const PointerEventData& e)
{
    // A link and the carousel itself can both report one press; the first report fixes the start
    // position.
    if (down)
        return;
    down = true;
    snapping = false;
    prevPos = e.position;
}

void RollingRect::OnPointerUp(const PointerEventData& e)
{
    if (!down)
        return;
    down = false;
    if (scrollBarValues.empty())
        return;
    // With pages at 0, 0.5 and 1, a short drag left that moved the scroll from 0.5 to 0.55 takes
    // PrevPage back to 0.5, while a long one that reached 0.7 takes NextPage on to 1.
    const float d = e.position.x - prevPos.x;
    if (std::abs(d) <= kTapDistance)
        return;
    // A long swipe turns the page its way; a short drag goes back to the page it began on.
    if (std::abs(d) > nextPageDist)
        SetScroll(d < 0 ? NextPage() : PrevPage());
    else
        SetScroll(d >= 0 ? NextPage() : PrevPage());
}

void RollingRect::OnDisable()
{
    // A release may go unseen while disabled, and a press left standing would block snapping and
    // rolling. A movement cut short is taken up again by the off-page check in Update.
    down = false;
    snapping = false;
}

void RollingRect::Configure(const Properties& props)
{
    props.Read("contents", contentsPath);
    props.Read("rollingBtnParent", dotsPath);
    props.Read("scrollBar", scrollBarPath);
    props.Read("nextPageDist", nextPageDist);
    props.Read("nextPageDuration", nextPageDuration);
    props.Read("autoRolling", autoRolling);
    props.Read("autoRollingInterval", autoRollingInterval);
}

}  // namespace tov
