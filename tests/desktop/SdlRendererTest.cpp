#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include "desktop/DesktopWindow.h"
#include "engine/render/DrawList.h"
#include "engine/render/Letterbox.h"

namespace tov::desktop {
namespace {

constexpr IntSize kSize{90, 160};  // one twelfth of the canvas, so a pixel is 12 canvas units

class SdlRendererTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        DesktopWindow::Options options;
        options.size = kSize;
        options.vsync = false;
        window = DesktopWindow::Open(options).release();
    }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(window, nullptr);
        list.SetView(Letterbox(kSize).CanvasToOutputMatrix());
    }
    SdlRenderer& renderer() { return window->renderer(); }
    /// The pixel at output (x, y), y down.
    static const uint8_t* At(const Bitmap& b, int x, int y) { return &b.rgba[size_t(y * b.width + x) * 4]; }

    static DesktopWindow* window;
    DrawList list;
};
DesktopWindow* SdlRendererTest::window = nullptr;

TEST_F(SdlRendererTest, UsesTheOpenGlRendererAtTheWindowsSize)
{
    EXPECT_EQ(window->RendererName(), "opengl");
    EXPECT_EQ(renderer().OutputSize(), kSize);
}

TEST_F(SdlRendererTest, BlendsStraightAlphaTexturesClipsAndCountsDrawCalls)
{
    // Half-transparent red: straight alpha, so the colour is full red and alpha says how much.
    const uint8_t halfRed[4 * 4] = {255, 0, 0, 128, 255, 0, 0, 128, 255, 0, 0, 128, 255, 0, 0, 128};
    Sprite red;
    red.texture = renderer().CreateTexture(2, 2, halfRed);
    ASSERT_NE(red.texture, kNoTexture);
    Sprite plain;  // no texture: the vertex colour alone

    renderer().BeginFrame(Color::Black());
    // Bottom half of the canvas in green, top half in half-red over the black.
    list.Quad(plain, glm::mat4(1), {0, 0, 1080, 960}, Color::Hex(0x00FF00));
    list.Quad(red, glm::mat4(1), {0, 960, 1080, 960}, Color::White());
    // Clipped to the left third of the canvas, a blue quad over everything.
    list.SetClip(Rect{0, 0, 360, 1920});
    list.Quad(plain, glm::mat4(1), {0, 0, 1080, 1920}, Color::Hex(0x0000FF, 0.5f));
    list.Flush(renderer());
    const Bitmap frame = renderer().ReadPixels();
    EXPECT_EQ(renderer().DrawCallsThisFrame(), 3);
    renderer().EndFrame();

    ASSERT_EQ(frame.width, kSize.w);
    ASSERT_EQ(frame.height, kSize.h);
    const uint8_t* bottomRight = At(frame, 80, 150);
    EXPECT_EQ(bottomRight[0], 0);
    EXPECT_EQ(bottomRight[1], 255);
    const uint8_t* topRight = At(frame, 80, 10);
    EXPECT_NEAR(topRight[0], 128, 2);
    EXPECT_EQ(topRight[1], 0);
    const uint8_t* topLeft = At(frame, 10, 10);  // half blue over the half red
    EXPECT_NEAR(topLeft[0], 64, 2);
    EXPECT_NEAR(topLeft[2], 128, 2);
    const uint8_t* bottomLeft = At(frame, 10, 150);
    EXPECT_NEAR(bottomLeft[1], 128, 2);
    EXPECT_NEAR(bottomLeft[2], 128, 2);
    renderer().DestroyTexture(red.texture);
}

TEST_F(SdlRendererTest, TurnedAndTintedQuadsLandWhereTheMatrixSays)
{
    const uint8_t white[4] = {255, 255, 255, 255};
    Sprite sprite;
    sprite.texture = renderer().CreateTexture(1, 1, white);
    renderer().BeginFrame(Color::Black());
    // A tall thin bar, turned a quarter: it lies across the canvas's middle, tinted yellow.
    glm::mat4 m(1);
    m[3] = glm::vec4(540, 960, 0, 1);
    m[0] = glm::vec4(0, 1, 0, 0);
    m[1] = glm::vec4(-1, 0, 0, 0);
    list.Quad(sprite, m, {-120, -1000, 240, 2000}, Color::Hex(0xFFFF00));
    list.Flush(renderer());
    const Bitmap frame = renderer().ReadPixels();
    renderer().EndFrame();
    EXPECT_EQ(At(frame, 5, 80)[0], 255);   // far left, middle height: inside the turned bar
    EXPECT_EQ(At(frame, 5, 80)[2], 0);
    EXPECT_EQ(At(frame, 45, 20)[0], 0);    // middle column, near the top: outside it
    renderer().DestroyTexture(sprite.texture);
}

TEST_F(SdlRendererTest, UpdatesPartOfATexture)
{
    const uint8_t black[4 * 4] = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
    const uint8_t white[4] = {255, 255, 255, 255};
    Sprite sprite;
    sprite.texture = renderer().CreateTexture(2, 2, black);
    renderer().UpdateTexture(sprite.texture, 1, 0, 1, 1, white);  // the top right texel
    renderer().BeginFrame(Color::Black());
    list.Quad(sprite, glm::mat4(1), {0, 0, 1080, 1920}, Color::White());
    list.Flush(renderer());
    const Bitmap frame = renderer().ReadPixels();
    renderer().EndFrame();
    EXPECT_GT(At(frame, 85, 5)[0], 200);
    EXPECT_LT(At(frame, 5, 155)[0], 50);
    renderer().DestroyTexture(sprite.texture);
}

TEST_F(SdlRendererTest, AResizedTextureKeepsItsPixelsUnderItsIdAndClearsTheRest)
{
    // White on the left, red on the right; after growing to twice the height, the lower half is clear.
    const uint8_t pixels[4 * 2] = {255, 255, 255, 255, 255, 0, 0, 255};
    Sprite sprite;
    sprite.texture = renderer().CreateTexture(2, 1, pixels);
    renderer().BeginFrame(Color::Black());  // growing while a frame is being drawn, as a label may
    renderer().ResizeTexture(sprite.texture, 2, 2);
    list.Quad(sprite, glm::mat4(1), {0, 0, 1080, 1920}, Color::White());
    list.Flush(renderer());
    const Bitmap frame = renderer().ReadPixels();
    renderer().EndFrame();
    const uint8_t* white = At(frame, 5, 5);
    const uint8_t* red = At(frame, 85, 5);
    EXPECT_GT(white[1], 200);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1], 50);
    EXPECT_LT(At(frame, 5, 155)[0], 50) << "the new rows are transparent over the black frame";
    EXPECT_LT(At(frame, 85, 155)[0], 50);
    renderer().DestroyTexture(sprite.texture);
}

}  // namespace
}  // namespace tov::desktop
