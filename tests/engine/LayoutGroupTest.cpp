#include <gtest/gtest.h>
#include "UiTestKit.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tov {
namespace {
using namespace testkit;

/// A 300x500 panel centred on the canvas (x 390..690, y 710..1210) with rows to lay out.
struct Groups : ::testing::Test {
    Scene scene;
    RectTransform* panel = nullptr;
    std::vector<RectTransform*> rows;

    void SetUp() override
    {
        GameObject& canvas = MakeCanvas(scene);
        panel = &UiObject(scene, &canvas, "panel", {0, 0}, {300, 500});
    }
    void Rows(int n, glm::vec2 size = {100, 50})
    {
        for (int i = 0; i < n; ++i)
            rows.push_back(&UiObject(scene, &panel->gameObject(), "row", {123, 456}, size));
    }
    Rect At(int i) const { return rows[size_t(i)]->WorldRect(); }
};

TEST_F(Groups, AColumnRunsDownFromThePaddingInTheChosenCorner)
{
    Rows(3);
    rows[1]->gameObject().SetActive(false);
    auto& group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 0, 0, 20};
    group.spacing = 5;
    LayoutRebuilder::ForceRebuild(*panel);
    EXPECT_EQ(At(0), (Rect{400, 1140, 100, 50}));
    EXPECT_EQ(At(2), (Rect{400, 1085, 100, 50})) << "an inactive row takes no room";

    group.childAlignment = LayoutGroup::Alignment::MiddleCenter;
    group.Rebuild();
    // The rows need 105 of the 480 left below the padding; the rest is shared above and below.
    EXPECT_EQ(At(0), (Rect{495, 952.5f, 100, 50}));
    group.childAlignment = LayoutGroup::Alignment::LowerRight;
    group.Rebuild();
    EXPECT_EQ(At(2), (Rect{590, 710, 100, 50}));
    // Reversed, the first row is the one at the bottom and the column grows up from it.
    group.reverseArrangement = true;
    group.Rebuild();
    EXPECT_EQ(At(0), (Rect{590, 710, 100, 50}));
    EXPECT_EQ(At(2), (Rect{590, 765, 100, 50}));
}

TEST_F(Groups, ControlledAndExpandedChildrenShareTheRoom)
{
    Rows(2);
    auto& group = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 10, 10, 10};
    group.spacing = 20;
    group.childControlWidth = group.childControlHeight = true;
    group.childForceExpandWidth = group.childForceExpandHeight = true;
    group.Rebuild();
    // 280 across less 20 of spacing: 130 each, and the full 480 of height.
    EXPECT_EQ(At(0), (Rect{400, 720, 130, 480}));
    EXPECT_EQ(At(1), (Rect{550, 720, 130, 480}));

    // Expanded but not controlled: the rows keep their size, centred in equal cells.
    group.childControlWidth = group.childControlHeight = false;
    group.childAlignment = LayoutGroup::Alignment::UpperCenter;
    for (RectTransform* r : rows)
        r->sizeDelta = {100, 50};
    group.Rebuild();
    EXPECT_EQ(At(0), (Rect{415, 1150, 100, 50}));
    EXPECT_EQ(At(1), (Rect{565, 1150, 100, 50}));
}

TEST_F(Groups, AFitterSizesNestedGroupsToTheirRows)
{
    // The panel's column holds a row of two cells, each 40 wide; the column fits its height.
    auto& column = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    column.padding = {0, 5, 0, 5};
    column.spacing = 10;
    panel->gameObject().AddComponent<ContentSizeFitter>().fitHeight = true;
    Rows(1, {300, 60});
    RectTransform& strip = *rows[0];
    auto& row = strip.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 4;
    for (int i = 0; i < 2; ++i)
        UiObject(scene, &strip.gameObject(), "cell", {0, 0}, {40, 70});
    Rows(1, {300, 30});
    column.childControlHeight = true;

    EXPECT_EQ(row.preferredSize(), glm::vec2(84, 70));
    LayoutRebuilder::ForceRebuild(*panel);
    EXPECT_EQ(panel->size().y, 5 + 70 + 10 + 30 + 5);
    EXPECT_EQ(strip.size().y, 70) << "the controlled row takes its group's preferred height";
    const auto& cell = static_cast<RectTransform&>(strip.gameObject().children()[1]->transform());
    const Rect secondCell = cell.WorldRect();
    EXPECT_EQ(secondCell.x, strip.WorldRect().x + 44);
}

TEST_F(Groups, GroupsLayOutAtTheEndOfEveryFrame)
{
    Rows(2);
    panel->gameObject().AddComponent<VerticalLayoutGroup>();
    rows.push_back(&UiObject(scene, &panel->gameObject(), "late", {0, 0}, {100, 50}));
    Frame(scene);
    EXPECT_EQ(At(2).y, 1210 - 150);
}

}  // namespace
}  // namespace tov
