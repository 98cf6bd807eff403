#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"

namespace tov {
namespace {

/// A world renderer that notes when it is drawn.
struct Noted : Renderer {
    std::vector<std::string>* log = nullptr;
    void Draw(DrawList& list) const override { log->push_back(gameObject().name); }
};

Noted& Add(Scene& scene, std::vector<std::string>& log, const char* name, int layer, int order,
           GameObject* parent = nullptr)
{
    auto& r = scene.Create(name, parent).AddComponent<Noted>();
    r.log = &log;
    r.sortingLayer = layer;
    r.sortingOrder = order;
    return r;
}

TEST(FrameDrawer, DrawsTheWorldByLayerThenOrderThenHierarchy)
{
    Scene scene;
    std::vector<std::string> log;
    auto& camera = scene.Create("camera").AddComponent<Camera>();
    camera.background = Color::Hex(0x336699);
    auto& front = Add(scene, log, "front", SortingLayers::Index("Effect"), -5);
    Add(scene, log, "late", 0, 3);
    // The same layer and order as "late", but earlier in the hierarchy.
    Add(scene, log, "early", 0, 3, &front.gameObject());
    Add(scene, log, "first", 0, -1);
    Add(scene, log, "off", 0, 0).SetEnabled(false);
    auto& hidden = Add(scene, log, "hidden", 0, 0);
    Add(scene, log, "child of hidden", 0, 0, &hidden.gameObject());
    hidden.gameObject().SetActive(false);

    DrawList list;
    FrameDrawer().Draw(scene, list);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "early", "late", "front"}));
    // The camera's background is the one quad in the list, over the whole canvas.
    EXPECT_EQ(list.VertexCount(), 4u);
}

/// A world renderer that draws a quad, and may clip it and leave the clip set.
struct Square : Renderer {
    bool clips = false;
    Color color = Color::White();
    void Draw(DrawList& list) const override
    {
        if (clips)
            list.SetClip(Rect{0, 0, 10, 10});
        list.Quad(Sprite{}, glm::mat4(1), {0, 0, 1, 1}, color);
    }
};

/// A renderer that keeps the clip each batch was drawn with, and the colour of each quad in order.
struct ClipRecorder : IRenderer {
    std::vector<std::optional<Rect>> clips;
    std::optional<Rect> clip;
    std::vector<Color> quads;
    TextureId CreateTexture(int, int, const uint8_t*) override { return 1; }
    void UpdateTexture(TextureId, int, int, int, int, const uint8_t*) override {}
    void ResizeTexture(TextureId, int, int) override {}
    void DestroyTexture(TextureId) override {}
    IntSize OutputSize() const override { return {1080, 1920}; }
    void BeginFrame(Color) override {}
    void SetClip(std::optional<Rect> c) override { clip = c; }
    void DrawTriangles(TextureId, std::span<const Vertex> vertices, std::span<const int> indices) override
    {
        clips.push_back(clip);
        for (size_t i = 0; i < indices.size(); i += 6)
            quads.push_back(vertices[size_t(indices[i])].color);
    }
    void Finish() override {}
    void EndFrame() override {}
    Bitmap ReadPixels() override { return {}; }
    int DrawCallsThisFrame() const override { return int(clips.size()); }
};

TEST(FrameDrawer, EachRendererStartsUnclipped)
{
    Scene scene;
    scene.Create("camera").AddComponent<Camera>();
    scene.Create("clipping").AddComponent<Square>().clips = true;
    scene.Create("after").AddComponent<Square>().sortingOrder = 1;
    DrawList list;
    FrameDrawer().Draw(scene, list);
    ClipRecorder recorder;
    list.Flush(recorder);
    // The background, the clipped square, then the plain one, which must not inherit the clip.
    ASSERT_EQ(recorder.clips.size(), 3u);
    EXPECT_FALSE(recorder.clips[0]);
    EXPECT_TRUE(recorder.clips[1]);
    EXPECT_FALSE(recorder.clips[2]);
}

TEST(FrameDrawer, DrawsScreenCanvasesOverTheWorldByTheirOrder)
{
    Scene scene;
    scene.Create("camera").AddComponent<Camera>().background = Color::Black();
    const auto addCanvas = [&](const char* name, int order, Color color, GameObject* parent) -> auto& {
        GameObject& root = scene.Create(name, parent, true);
        root.AddComponent<Canvas>().sortingOrder = order;
        scene.Create("image", &root, true).AddComponent<Image>().color = color;
        return root;
    };
    addCanvas("top", 5, Color::Hex(0xFF0000), nullptr);
    GameObject& below = addCanvas("below", 1, Color::Hex(0x00FF00), nullptr);
    // A canvas inside another draws once, as part of it, whatever its own order.
    addCanvas("inner", 9, Color::Hex(0x0000FF), &below);
    // Created last and in the world: still drawn before every screen canvas.
    Square& square = scene.Create("square").AddComponent<Square>();
    square.sortingLayer = SortingLayers::Index("UI");
    DrawList list;
    FrameDrawer().Draw(scene, list);
    ClipRecorder recorder;
    list.Flush(recorder);
    const std::vector<Color> expected{Color::Black(), Color::White(), Color::Hex(0x00FF00),
                                      Color::Hex(0x0000FF), Color::Hex(0xFF0000)};
    EXPECT_EQ(recorder.quads, expected);
}

TEST(FrameDrawer, DrawsAWorldSpaceCanvasAmongTheWorldByItsLayer)
{
    Scene scene;
    scene.Create("camera").AddComponent<Camera>().background = Color::Black();
    GameObject& panel = scene.Create("panel", nullptr, true);
    Canvas& canvas = panel.AddComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.sortingLayer = SortingLayers::Index("Object");
    scene.Create("image", &panel, true).AddComponent<Image>().color = Color::Hex(0x0000FF);
    Square& behind = scene.Create("behind").AddComponent<Square>();
    behind.sortingLayer = SortingLayers::Index("Default");
    behind.color = Color::Hex(0xFF0000);
    Square& front = scene.Create("front").AddComponent<Square>();
    front.sortingLayer = SortingLayers::Index("Effect");
    DrawList list;
    FrameDrawer().Draw(scene, list);
    ClipRecorder recorder;
    list.Flush(recorder);
    const std::vector<Color> expected{Color::Black(), Color::Hex(0xFF0000), Color::Hex(0x0000FF),
                                      Color::White()};
    EXPECT_EQ(recorder.quads, expected);
}

TEST(FrameDrawer, DrawsARendererOnAScreenCanvasWithThatCanvasInHierarchyOrder)
{
    Scene scene;
    scene.Create("camera").AddComponent<Camera>().background = Color::Black();
    GameObject& root = scene.Create("screen", nullptr, true);
    root.AddComponent<Canvas>();
    scene.Create("under", &root, true).AddComponent<Image>().color = Color::Hex(0x00FF00);
    // An effect placed between two images of a screen: drawn once, between them, over the world.
    Square& effect = scene.Create("effect", &root, true).AddComponent<Square>();
    effect.color = Color::Hex(0xFF0000);
    scene.Create("over", &root, true).AddComponent<Image>().color = Color::Hex(0x0000FF);
    Square& world = scene.Create("world").AddComponent<Square>();
    world.color = Color::Hex(0xFFFF00);
    DrawList list;
    FrameDrawer().Draw(scene, list);
    ClipRecorder recorder;
    list.Flush(recorder);
    const std::vector<Color> expected{Color::Black(), Color::Hex(0xFFFF00), Color::Hex(0x00FF00),
                                      Color::Hex(0xFF0000), Color::Hex(0x0000FF)};
    EXPECT_EQ(recorder.quads, expected);
}

TEST(FrameDrawer, ClearsToAnOpaqueCameraBackgroundOnlyWhenTheViewFillsTheOutput)
{
    Scene scene;
    Camera& camera = scene.Create("camera").AddComponent<Camera>();
    scene.Create("square").AddComponent<Square>();
    struct Case {
        IntSize output;
        float alpha;
        bool cleared;
    };
    const Case cases[] = {
        {{540, 960}, 1, true},     // no bars
        {{545, 969}, 1, true},     // bars of a tenth of a pixel cover no pixel's middle
        {{560, 960}, 1, false},    // bars at the sides stay black
        {{540, 1000}, 1, false},   // and above and below
        {{540, 960}, 0.5f, false}, // a see-through background is blended over the bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.output.w << "x" << c.output.h << " alpha " << c.alpha);
        camera.background = Color{0.2f, 0.4f, 0.6f, c.alpha};
        const std::optional<Color> clear = FrameDrawer::ClearColor(Letterbox(c.output));
        ASSERT_EQ(clear.has_value(), c.cleared);
        if (clear)
            EXPECT_EQ(*clear, camera.background);
    }
    // Cleared, the frame leaves the background quad out; the drawer's kept lists start afresh at
    // every frame, so a second frame draws the same.
    FrameDrawer drawer;
    for (int frame = 0; frame < 2; ++frame) {
        for (bool cleared : {false, true}) {
            DrawList list;
            drawer.Draw(scene, list, cleared);
            ClipRecorder recorder;
            list.Flush(recorder);
            EXPECT_EQ(recorder.quads.size(), cleared ? 1u : 2u);
        }
    }
    camera.gameObject().SetActive(false);
    EXPECT_FALSE(FrameDrawer::ClearColor(Letterbox(IntSize{540, 960})));
}

TEST(FrameDrawer, WithoutACameraTheWorldIsNotDrawn)
{
    Scene scene;
    std::vector<std::string> log;
    Add(scene, log, "sprite", 0, 0);
    DrawList list;
    FrameDrawer().Draw(scene, list);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(list.VertexCount(), 0u);
}

}  // namespace
}  // namespace tov
