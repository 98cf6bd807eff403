#include <algorithm>
#include <set>
#include <gtest/gtest.h>
#include "UiTestKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"

namespace tov {
namespace {
using namespace testkit;

/// A 100x100 sprite on a page at (0.5, 0.25) that is a quarter of the page across.
Sprite Picture(glm::vec4 border = {0, 0, 0, 0})
{
    Sprite s;
    s.name = "pic";
    s.texture = 7;
    s.uv = {0.5f, 0.25f, 0.25f, 0.25f};
    s.size = {100, 100};
    s.border = border;
    return s;
}

/// Draws one image whose rectangle starts at the canvas origin, and gives the vertices.
struct OneImage : ::testing::Test {
    PlatformFakes fakes{false};
    Scene scene;
    Sprite sprite = Picture();
    Image* image = nullptr;

    void Make(glm::vec2 size)
    {
        GameObject& canvas = MakeCanvas(scene);
        RectTransform& rt = UiObject(scene, &canvas, "image", {0, 0}, size);
        rt.pivot = {0, 0};
        rt.anchorMin = rt.anchorMax = {0, 0};
        image = &rt.gameObject().AddComponent<Image>();
        image->SetSprite(&sprite);
    }
    std::vector<Vertex> Draw()
    {
        DrawList list;
        for (Canvas* c : Canvas::Roots(false))
            c->Draw(list);
        fakes.renderer.calls.clear();
        list.Flush(fakes.renderer);
        return fakes.renderer.AllVertices();
    }
};

std::set<float> Xs(const std::vector<Vertex>& v)
{
    std::set<float> out;
    for (const Vertex& x : v)
        out.insert(x.position.x);
    return out;
}
std::set<float> Ys(const std::vector<Vertex>& v)
{
    std::set<float> out;
    for (const Vertex& x : v)
        out.insert(x.position.y);
    return out;
}

TEST_F(OneImage, SlicedKeepsCornersAndStretchesTheMiddle)
{
    sprite = Picture({20, 10, 30, 40});
    Make({300, 200});
    image->type = Image::Type::Sliced;
    const auto v = Draw();
    EXPECT_EQ(v.size(), 9u * 6);
    EXPECT_EQ(Xs(v), (std::set<float>{0, 20, 270, 300}));
    EXPECT_EQ(Ys(v), (std::set<float>{0, 10, 160, 200}));
    // The left border column takes the left fifth of the picture, whatever the stretch.
    for (const Vertex& x : v)
        if (x.position.x == 20)
            EXPECT_FLOAT_EQ(x.uv.x, 0.5f + 0.2f * 0.25f);
}

TEST_F(OneImage, SlicedBordersShrinkTogetherInASmallRectangle)
{
    sprite = Picture({20, 20, 20, 20});
    Make({20, 80});
    image->type = Image::Type::Sliced;
    const auto v = Draw();
    // Too narrow for both borders: they halve and the middle column vanishes.
    EXPECT_EQ(Xs(v), (std::set<float>{0, 10, 20}));
    EXPECT_EQ(Ys(v), (std::set<float>{0, 20, 60, 80}));
}

TEST_F(OneImage, FilledHorizontallyAndVerticallyCutsRectangleAndPicture)
{
    Make({200, 100});
    image->type = Image::Type::Filled;
    image->fillAmount = 0.25f;
    auto v = Draw();
    EXPECT_EQ(Xs(v), (std::set<float>{0, 50}));
    EXPECT_EQ(Ys(v), (std::set<float>{0, 100}));
    const auto [uMin, uMax] =
        std::minmax_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.uv.x < b.uv.x; });
    EXPECT_FLOAT_EQ(uMin->uv.x, 0.5f);
    EXPECT_FLOAT_EQ(uMax->uv.x, 0.5f + 0.25f * 0.25f);

    image->fillMethod = Image::FillMethod::Vertical;
    image->fillAmount = 0.5f;
    v = Draw();
    EXPECT_EQ(Xs(v), (std::set<float>{0, 200}));
    EXPECT_EQ(Ys(v), (std::set<float>{0, 50}));
    // The bottom half of the picture: page rows from the middle of the sprite down to its bottom.
    for (const Vertex& x : v)
        EXPECT_FLOAT_EQ(x.uv.y, x.position.y == 0 ? 0.5f : 0.375f);

    image->fillAmount = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(OneImage, RadialFillSweepsClockwiseFromTheTop)
{
    Make({100, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    struct Case {
        float amount;
        size_t triangles;
        glm::vec2 lastRim;  // where the sweep ends
    };
    const Case cases[] = {
        {0.125f, 1, {100, 100}},  // to the top right corner
        {0.25f, 2, {100, 50}},    // to the middle of the right edge
        {0.5f, 3, {50, 0}},       // to the middle of the bottom
        {0.75f, 4, {0, 50}},
    };
    for (const Case& c : cases) {
        image->fillAmount = c.amount;
        const auto v = Draw();
        ASSERT_EQ(v.size(), c.triangles * 3) << c.amount;
        EXPECT_EQ(v[0].position, glm::vec2(50, 50)) << "every triangle starts at the centre";
        EXPECT_EQ(v[1].position, glm::vec2(50, 100)) << "the sweep starts at the top";
        EXPECT_NEAR(v.back().position.x, c.lastRim.x, 1e-3) << c.amount;
        EXPECT_NEAR(v.back().position.y, c.lastRim.y, 1e-3) << c.amount;
        // The picture is mapped over the rectangle: the centre takes the sprite's centre.
        EXPECT_FLOAT_EQ(v[0].uv.x, 0.5f + 0.125f);
        EXPECT_FLOAT_EQ(v[0].uv.y, 0.25f + 0.125f);
    }
}

TEST_F(OneImage, PreserveAspectCentresThePictureInsideTheRectangle)
{
    sprite.size = {200, 100};
    Make({100, 100});
    image->preserveAspect = true;
    const auto v = Draw();
    EXPECT_EQ(Xs(v), (std::set<float>{0, 100}));
    EXPECT_EQ(Ys(v), (std::set<float>{25, 75}));

    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform().size(), glm::vec2(200, 100));
}

/// Canvas with a parent image and children under groups, to see order, alpha and skipping.
TEST(Canvas, DrawsParentsFirstWithTheGroupsAlphaAndSkipsWhatIsOff)
{
    PlatformFakes fakes{false};
    Scene scene;
    GameObject& canvas = MakeCanvas(scene);
    auto add = [&](GameObject* parent, const char* name, Color c) -> Image& {
        Image& i = UiObject(scene, parent, name, {0, 0}, {10, 10}).gameObject().AddComponent<Image>();
        i.color = c;
        return i;
    };
    Image& back = add(&canvas, "back", Color::Hex(0x000001));
    back.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& inner = add(&back.gameObject(), "inner", Color::Hex(0x000002));
    inner.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    add(&inner.gameObject(), "deep", Color::Hex(0x000003, 0.8f));
    add(&canvas, "front", Color::Hex(0x000004));
    add(&canvas, "hidden", Color::Hex(0x000005)).gameObject().SetActive(false);
    add(&canvas, "disabled", Color::Hex(0x000006)).SetEnabled(false);

    DrawList list;
    canvas.GetComponent<Canvas>()->Draw(list);
    list.Flush(fakes.renderer);
    std::vector<std::pair<int, float>> seen;  // (colour tag, alpha) of each quad
    const auto v = fakes.renderer.AllVertices();
    for (size_t i = 0; i < v.size(); i += 6)
        seen.emplace_back(int(std::lround(v[i].color.b * 255)), v[i].color.a);
    const std::vector<std::pair<int, float>> expected{{1, 0.5f}, {2, 0.25f}, {3, 0.2f}, {4, 1.f}};
    EXPECT_EQ(seen, expected);
}

TEST(Canvas, AMaskClipsItsBranchToItsRectangle)
{
    PlatformFakes fakes{false};
    Scene scene;
    GameObject& canvas = MakeCanvas(scene);
    RectTransform& view = UiObject(scene, &canvas, "view", {0, 0}, {100, 50});
    view.gameObject().AddComponent<RectMask>();
    UiObject(scene, &view.gameObject(), "row", {0, 0}, {400, 400}).gameObject().AddComponent<Image>();
    UiObject(scene, &canvas, "outside", {0, 0}, {10, 10}).gameObject().AddComponent<Image>();

    DrawList list;
    canvas.GetComponent<Canvas>()->Draw(list);
    list.Flush(fakes.renderer);
    ASSERT_EQ(fakes.renderer.calls.size(), 2u);
    EXPECT_EQ(fakes.renderer.calls[0].clip, (Rect{490, 935, 100, 50}));
    EXPECT_FALSE(fakes.renderer.calls[1].clip.has_value());
}

}  // namespace
}  // namespace tov
