// A popup built from a template with the baked pictures and real labels, drawn offscreen, to see
// the UI toolkit with the desktop's renderer and text: slices, fills, clipping and labels.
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

} // namespace
} // namespace tov
