// Screens built from templates with the baked pictures and real labels, drawn offscreen, to see the
// UI toolkit work with the desktop's renderer and text: slices, fills, labels, layout and clipping.
#include "app/game/GameApp.h"
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace tov {
namespace {
namespace fs = std::filesystem;

constexpr const char* kPopup = R"(
<object name="canvas">
  <Canvas/>
  <object name="dim" fill="0"><Image color="#000000@0.5"/></object>
  <object name="window" size="900 700">
    <Image sprite="ui/popup_panel" type="sliced"/>
    <object name="title" pos="0 250" size="800 120">
      <Text text="Quit the game?" size="64" color="#4A2B1F"/>
    </object>
    <object name="gauge" pos="0 60" size="700 60">
      <Image color="#E0C8A0"/>
      <object name="fill" fill="0"><Image color="#46B450" type="filled" fillAmount="0.5"/></object>
    </object>
    <object name="quitButton" pos="0 -200" size="420 150">
      <Image sprite="ui/button_green" type="sliced"/>
      <Button pressedSprite="ui/button_green_pressed"/>
      <object name="label" fill="0">
        <Text text="Quit" size="56" color="#FFFFFF" raycastTarget="false"/>
      </object>
    </object>
  </object>
</object>)";

constexpr const char* kList = R"(
<object name="canvas">
  <Canvas/>
  <object name="view" size="600 600">
    <Image color="#FFF4E0"/>
    <RectMask/>
    <ScrollRect content="content"/>
    <object name="content" anchorMin="0 1" anchorMax="1 1" pivot="0.5 1" size="0 0">
      <VerticalLayoutGroup padding="20" spacing="20" childControlWidth="true"
                           childForceExpandWidth="true"/>
      <ContentSizeFitter fitHeight="true"/>
      <use template="test/Row" name="row1"/><use template="test/Row" name="row2"/>
      <use template="test/Row" name="row3"/><use template="test/Row" name="row4"/>
      <use template="test/Row" name="row5"/><use template="test/Row" name="row6"/>
    </object>
  </object>
</object>)";

constexpr const char* kRow = R"(
<object name="row" size="0 160">
  <Image sprite="ui/button_cream" type="sliced"/>
  <object name="label" fill="20 0 20 0">
    <Text text="A row of the list" size="44" color="#4A2B1F" align="left"/>
  </object>
</object>)";

void BuildList(Scene& scene)
{
    auto& camera = scene.Create("camera").AddComponent<Camera>();
    camera.background = Color::Hex(0x3366CC);
    scene.Create("events").AddComponent<EventSystem>();
    Template::Define("test/Row", kRow);
    auto t = Template::Parse(kList, "screens/TestList.xml");
    ASSERT_TRUE(t);
    t->Instantiate(scene, nullptr);
}

void BuildPopup(Scene& scene)
{
    auto& camera = scene.Create("camera").AddComponent<Camera>();
    camera.background = Color::Hex(0x3366CC);
    scene.Create("events").AddComponent<EventSystem>();
    auto t = Template::Parse(kPopup, "screens/TestPopup.xml");
    ASSERT_TRUE(t);
    t->Instantiate(scene, nullptr);
}

/// The window's pixels are half the canvas's: canvas point (x, y) is pixel (x / 2, (1920 - y) / 2).
const uint8_t* At(const Bitmap& b, float canvasX, float canvasY)
{
    const int x = int(canvasX / 2), y = int((Canvas::kReferenceSize.y - canvasY) / 2);
    return &b.rgba[size_t(y * b.width + x) * 4];
}

TEST(UiScreen, APopupDrawsItsPicturesAndLabels)
{
    const fs::path data = fs::temp_directory_path() / ("tov-ui-" + std::to_string(::getpid()));
    fs::create_directories(data);
    AppOptions options;
    options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
    options.dataDir = data.string();
    options.size = { 540, 960 };
    options.vsync = false;
    Log::ClearErrors();
    auto app = GameApp::Create(options, BuildPopup);
    ASSERT_TRUE(app);
    app->RunFrame(1.f / 60, false);
    const Bitmap frame = app->Capture();
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    ASSERT_EQ(frame.width, 540);

    // Outside the window the dim darkens the blue background to half.
    const uint8_t* corner = At(frame, 40, 40);
    EXPECT_NEAR(corner[2], 0xCC / 2, 3);
    // The gauge is filled from the left to its middle.
    const uint8_t* filled = At(frame, 540 - 200, 960 + 60);
    const uint8_t* empty = At(frame, 540 + 200, 960 + 60);
    EXPECT_GT(filled[1], filled[0] + 60) << "green on the left";
    EXPECT_GT(empty[0], empty[2] + 40) << "the track on the right";
    // The title's dark ink lies somewhere along its middle line.
    int ink = 0;
    for (float x = 540 - 300; x < 540 + 300; x += 2)
        if (At(frame, x, 960 + 250)[0] < 0x80)
            ++ink;
    EXPECT_GT(ink, 20);
    fs::remove_all(data);
}

TEST(UiScreen, AListScrollsInsideItsMask)
{
    const fs::path data = fs::temp_directory_path() / ("tov-ui-list-" + std::to_string(::getpid()));
    fs::create_directories(data);
    AppOptions options;
    options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
    options.dataDir = data.string();
    options.size = {540, 960};
    options.vsync = false;
    Log::ClearErrors();
    auto app = GameApp::Create(options, BuildList);
    ASSERT_TRUE(app);
    app->RunFrame(1.f / 60, false);
    Bitmap frame = app->Capture();
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    // Six rows of 160 with their gaps are 1100 tall; the 600 of the view show the first three and
    // a bit, and nothing shows below the view, where the fourth and later rows would be.
    const uint8_t* below = At(frame, 540, 960 - 320);
    EXPECT_EQ(below[2], 0xCC) << "the background, not a row";
    const uint8_t* firstRow = At(frame, 540, 960 + 300 - 20 - 80);
    EXPECT_GT(firstRow[0], 0xE0) << "the cream of the first row";

    // Scrolled to the end, the last row rests on the view's bottom edge, past the padding: the
    // gap above it (840..860) lies where the third row was.
    const auto gap = [&] {
        const uint8_t* p = At(frame, 540, 850);
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    };
    constexpr uint32_t kViewColour = 0xFFF4E0;
    EXPECT_NE(gap(), kViewColour);
    InputEvent move;
    move.kind = InputEvent::Kind::PointerMove;
    move.position = {270, 480};
    app->Inject(move);
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.wheel = -100;
    app->Inject(wheel);
    app->RunFrame(1.f / 60, false);
    frame = app->Capture();
    EXPECT_EQ(gap(), kViewColour);
    EXPECT_GT(At(frame, 540, 760)[0], 0xE0) << "the last row";
    fs::remove_all(data);
}

} // namespace
} // namespace tov
