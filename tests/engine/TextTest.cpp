/*
 * Tests text labels and the atlas that holds their pixels, using fake platform services that count
 * work and record draw calls. A label test changes a property, draws into a list that is flushed
 * to the recording renderer, then checks how often text was laid out, which style it was last
 * given and which vertices came out. Layout is lazy: a change costs nothing until the label is
 * drawn, measured or asked whether it is clipped. Labels share one atlas, so the fixture empties
 * it first and the area and page counts start from nothing.
 */
#include <set>
#include <gtest/gtest.h>
#include "UiTestKit.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/Text.h"

namespace tov {
namespace {
using namespace testkit;

/// One label whose rectangle starts at the canvas origin, with the counting text renderer.
struct Label : ::testing::Test {
    // Declared before the scene: members are destroyed in reverse, so the labels go while the
    // fakes still exist.
    PlatformFakes fakes;
    Scene scene;
    Text* label = nullptr;
    RectTransform* rect = nullptr;

    void SetUp() override
    {
        LabelAtlas::Shared().Reset();
        GameObject& canvas = MakeCanvas(scene);
        rect = &UiObject(scene, &canvas, "label", {0, 0}, {300, 100});
        // With both anchors on one point, sizeDelta is the whole size of the rectangle, so tests
        // can resize it directly and read vertex positions from its lower left corner.
        rect->pivot = rect->anchorMin = rect->anchorMax = {0, 0};
        label = &rect->gameObject().AddComponent<Text>();
        label->style.size = 20;  // ten units a character
    }
    // Clears the recorded calls before the flush, so the result holds this draw alone. The renders
    // and uploads counters are left to add up over the whole test.
    std::vector<RecordingRenderer::Call> Draw()
    {
        DrawList list;
        label->Draw(list, 1);
        fakes.renderer.calls.clear();
        list.Flush(fakes.renderer);
        return fakes.renderer.calls;
    }
};

TEST_F(Label, SettingTheSameTextLaysNothingOut)
{
    label->SetText("Hello");
    EXPECT_EQ(fakes.text.renders, 0) << "nothing is laid out until the label is drawn or measured";
    Draw();
    EXPECT_EQ(fakes.text.renders, 1);
    for (int i = 0; i < 10; ++i) {
        label->SetText("Hello");
        Draw();
        label->preferredSize();
    }
    EXPECT_EQ(fakes.text.renders, 1);
    EXPECT_EQ(fakes.renderer.uploads, 1);

    // Two changes with no draw between them cost one layout, made by the measurement: six
    // characters of 10 units give 60, and one line is as high as the font size, 20.
    label->SetText("World");
    label->SetText("Hello!");
    EXPECT_EQ(fakes.text.renders, 1);
    EXPECT_EQ(label->preferredSize(), glm::vec2(60, 20));
    EXPECT_EQ(fakes.text.renders, 2);
}

TEST_F(Label, AChangedWidthLaysOutAgainOnlyWhenWrapping)
{
    label->SetText("a long line of text");
    Draw();
    rect->sizeDelta.x = 100;
    Draw();
    EXPECT_EQ(fakes.text.renders, 2);
    EXPECT_EQ(fakes.text.lastStyle.maxWidth, 100);
    rect->sizeDelta.y = 300;
    Draw();
    EXPECT_EQ(fakes.text.renders, 2) << "the height does not matter to a label that does not shrink";

    label->wrap = false;
    Draw();
    EXPECT_EQ(fakes.text.renders, 3);
    // A maxWidth of 0 means no limit. The rectangle's width is then no input to the layout, so
    // narrowing it to 50 below leaves the count at 3.
    EXPECT_EQ(fakes.text.lastStyle.maxWidth, 0);
    rect->sizeDelta.x = 50;
    Draw();
    EXPECT_EQ(fakes.text.renders, 3);
}

TEST_F(Label, StyleAndColourChangesLayOutAgainButAFadeDoesNot)
{
    label->SetText("Hi");
    Draw();
    label->style.outlineWidth = 3;
    Draw();
    EXPECT_EQ(fakes.text.renders, 2);
    label->color = Color::Hex(0x336699);
    Draw();
    EXPECT_EQ(fakes.text.renders, 3);
    EXPECT_EQ(fakes.text.lastStyle.color, Color::Hex(0x336699)) << "the fill is the graphic's colour";
    // Alpha is carried by the vertices and is not part of what triggers a layout, so fading a
    // label costs no text rendering.
    label->color.a = 0.5f;
    const auto calls = Draw();
    EXPECT_EQ(fakes.text.renders, 3);
    ASSERT_FALSE(calls.empty());
    EXPECT_FLOAT_EQ(calls[0].vertices[0].color.a, 0.5f);
}

// A label takes the player's language unless its file names one, and lays out again when it changes.
TEST_F(Label, ALabelTakesThePlayersLanguageUnlessItNamesItsOwn)
{
    label->SetText("안녕하세요 고양이");
    Text::SetDefaultLanguage("ko");
    Draw();
    EXPECT_EQ(fakes.text.lastStyle.language, "ko");
    Text::SetDefaultLanguage("th");
    Draw();
    EXPECT_EQ(fakes.text.renders, 2);
    EXPECT_EQ(fakes.text.lastStyle.language, "th");
    label->style.language = "ja";
    Draw();
    EXPECT_EQ(fakes.text.lastStyle.language, "ja");
    // The default language is static and SetUp does not touch it, so "th" would otherwise carry
    // over into later tests.
    Text::SetDefaultLanguage("");
}

TEST_F(Label, WithoutATextRendererItIsEmpty)
{
    Platform::Get().text = nullptr;
    label->SetText("Hello");
    EXPECT_EQ(label->preferredSize(), glm::vec2(0, 0));
    EXPECT_EQ(label->characterCount(), 0);
    EXPECT_FALSE(label->IsClipped());
    EXPECT_TRUE(Draw().empty());
}

TEST_F(Label, VisibleCharactersCutAtTheCharactersEnds)
{
    // Three characters to a line: "abc" above "def".
    rect->sizeDelta = {30, 40};
    label->style.align = TextAlign::Left;
    label->verticalAlign = Text::VerticalAlign::Top;
    label->SetText("abcdef");
    ASSERT_EQ(label->characterCount(), 6);

    label->maxVisibleCharacters = 4;
    auto calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    // A reference into calls, good only until calls is assigned again further down.
    const auto& v = calls[0].vertices;
    ASSERT_EQ(v.size(), 12u);  // two quads: the whole first line, the start of the second
    // A quad is two triangles that share two corners. Sets reduce its six vertices to four
    // positions and make their order irrelevant.
    std::set<std::pair<float, float>> first, second;
    for (size_t i = 0; i < 6; ++i)
        first.insert({v[i].position.x, v[i].position.y});
    for (size_t i = 6; i < 12; ++i)
        second.insert({v[i].position.x, v[i].position.y});
    // The y axis points up: the top line fills 20 to 40 at its full width of 30, and the fourth
    // character alone covers 10 units of the line below.
    EXPECT_EQ(first, (std::set<std::pair<float, float>>{{0, 20}, {0, 40}, {30, 40}, {30, 20}}));
    EXPECT_EQ(second, (std::set<std::pair<float, float>>{{0, 0}, {0, 20}, {10, 20}, {10, 0}}));
    EXPECT_EQ(fakes.text.renders, 1) << "typing out a text never lays it out again";

    label->maxVisibleCharacters = 0;
    EXPECT_TRUE(Draw().empty());
    // A negative count means no limit. The text is then one quad of six vertices, not one quad a
    // line.
    label->maxVisibleCharacters = -1;
    calls = Draw();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].vertices.size(), 6u);
}

TEST_F(Label, AutoShrinkFitsTheRectangleDownToTheSmallestSize)
{
    rect->sizeDelta = {100, 50};
    label->wrap = false;
    label->style.size = 40;
    label->SetText("abcdefghij");  // 200 wide at 40
    EXPECT_TRUE(label->IsClipped());

    label->autoShrink = true;
    label->minSize = 10;
    EXPECT_FALSE(label->IsClipped());
    // Width is half the size per character, so ten characters fit 100 units at size 20. The range
    // allows a search that stops just below the exact answer, but not above it.
    EXPECT_LE(fakes.text.lastStyle.size, 20);
    EXPECT_GT(fakes.text.lastStyle.size, 19);
    EXPECT_EQ(label->style.size, 40) << "the label keeps the size it asks for";

    // At 30 the text is still 150 wide in a rectangle of 100, so shrinking stops at the limit and
    // the label stays clipped.
    label->minSize = 30;
    EXPECT_TRUE(label->IsClipped());
    EXPECT_EQ(fakes.text.lastStyle.size, 30);
}

TEST_F(Label, TooManyLinesForTheRectangleIsClipped)
{
    rect->sizeDelta = {30, 40};
    label->SetText("abcdef");
    EXPECT_FALSE(label->IsClipped());
    // The rectangle holds two lines of three characters. A seventh needs a third line, 60 high
    // where there are 40.
    label->SetText("abcdefg");
    EXPECT_TRUE(label->IsClipped());
}

TEST_F(Label, ItsAtlasSpaceIsReusedWhenItChangesOrGoes)
{
    LabelAtlas& atlas = LabelAtlas::Shared();
    label->SetText("first");
    Draw();
    const int64_t one = atlas.UsedArea();
    EXPECT_GT(one, 0);
    // The words all have five characters and need equal space, so the used area stays constant
    // only if the old slot is given back at each change.
    for (int i = 0; i < 1000; ++i) {
        label->SetText(i % 2 ? "other" : "again");
        Draw();
    }
    EXPECT_EQ(atlas.UsedArea(), one);
    EXPECT_EQ(atlas.PageCount(), 1);
    scene.Destroy(label->gameObject());
    scene.FlushDestroyed();
    EXPECT_EQ(atlas.UsedArea(), 0);
}

TEST_F(Label, APageStartsLowAndGrowsUnderItsLabelsAsItFills)
{
    LabelAtlas& atlas = LabelAtlas::Shared();
    label->SetText("first");
    const Vertex before = Draw().at(0).vertices.at(0);
    ASSERT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.PageHeight(0), LabelAtlas::kFirstPageHeight);
    // Shelves below the first page's height make it grow, doubling, up to a square and no more.
    std::vector<LabelAtlas::Slot> others;
    // Two such slots and their padding fill a shelf, so forty make twenty shelves. Together with
    // the label's own shelf that is more than one page can hold.
    for (int i = 0; i < 40; ++i)
        others.push_back(atlas.Allocate(LabelAtlas::kPageSize / 2 - LabelAtlas::kPadding, 100));
    EXPECT_EQ(atlas.PageHeight(0), LabelAtlas::kPageSize);
    const std::vector<int> grown{256, 512, 1024, 2048};
    EXPECT_EQ(fakes.renderer.resizedTo, grown);
    EXPECT_EQ(atlas.PageCount(), 2) << "a full page is followed by a new one";
    // The label's pixels stay where they were, a smaller share of the taller page.
    const Vertex after = Draw().at(0).vertices.at(0);
    EXPECT_FLOAT_EQ(after.uv.x, before.uv.x);
    // Both sides are the same pixel row: the texture coordinate times the height the page had at
    // that draw.
    EXPECT_FLOAT_EQ(after.uv.y * LabelAtlas::kPageSize, before.uv.y * LabelAtlas::kFirstPageHeight);
    EXPECT_EQ(fakes.text.renders, 1) << "nothing is laid out again";
}

TEST(LabelAtlas, PacksShelvesAndGivesFreedSpaceBack)
{
    LabelAtlas atlas;
    constexpr int kSide = LabelAtlas::kPageSize;
    constexpr int kPad = LabelAtlas::kPadding;
    LabelAtlas::Slot a = atlas.Allocate(100, 40);
    LabelAtlas::Slot b = atlas.Allocate(100, 40);
    LabelAtlas::Slot tall = atlas.Allocate(100, 200);
    ASSERT_TRUE(a.valid() && b.valid() && tall.valid());
    EXPECT_EQ(b.y, a.y) << "same height, same shelf";
    EXPECT_EQ(b.x, a.x + 100 + kPad);
    EXPECT_NE(tall.y, a.y) << "much taller: a shelf of its own";

    atlas.Free(a);
    EXPECT_FALSE(a.valid());
    LabelAtlas::Slot c = atlas.Allocate(90, 35);
    EXPECT_EQ(c.x, 0) << "the freed place is taken again";
    EXPECT_EQ(c.y, b.y);

    // The padding has to fit as well, so a slot exactly as wide as the page is refused.
    EXPECT_FALSE(atlas.Allocate(kSide, 10).valid()) << "wider than a page with its padding";
    // Filling every page ends in a refusal, not an overwrite.
    std::set<std::tuple<int, int, int>> seen;
    int given = 0;
    // Runs until Allocate returns an invalid slot. An insert that fails would mean that two live
    // slots were given the same place.
    for (LabelAtlas::Slot s; (s = atlas.Allocate(kSide / 2 - kPad, kSide / 8)).valid(); ++given)
        EXPECT_TRUE(seen.insert({s.page, s.x, s.y}).second);
    EXPECT_EQ(atlas.PageCount(), LabelAtlas::kMaxPages);
    EXPECT_GT(given, 0);

    atlas.Reset();
    EXPECT_FALSE(atlas.Holds(b)) << "slots from before a reset are no longer held";
    // Freeing a slot from before the reset must be ignored; subtracting its area again would take
    // the total below zero.
    atlas.Free(b);
    EXPECT_EQ(atlas.UsedArea(), 0);
}

}  // namespace
}  // namespace tov
