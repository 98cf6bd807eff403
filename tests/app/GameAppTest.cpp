/*
 * Runs the app on tiny scenes, or on none, and checks what it draws, how it takes input and window
 * events, and what it logs. The fixture prepares a data folder and options; a test adjusts the
 * options before creating the app, then steps frames by hand with a fixed time, so nothing depends
 * on the real clock's pace. Pictures are read back as pixels and compared at points worked out
 * from the view's size. The testing flag, the error list and the environment belong to the whole
 * process, so tests that change the flag set it back. The tests of AppOptions at the end parse
 * text only and start no app.
 */
#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "app/game/GameApp.h"
#include "desktop/SdlImages.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"
#include "foundation/data/Global.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

/// A plain coloured square of one world unit around its object.
struct Square : Renderer {
    Color color;
    void Draw(DrawList& list) const override
    {
        // The rectangle starts at minus one half and is one wide and high, which centres it on the
        // object. The sprite is left empty, so the quad is plain colour and can share a batch with
        // other untextured quads.
        list.Quad(Sprite{}, transform().localToWorld(), {-0.5f, -0.5f, 1, 1}, color);
    }
};

void BuildTwoSquares(Scene& scene)
{
    auto& camera = scene.Create("camera").AddComponent<Camera>();
    // Half the height of the view: 16 world units fill 960 pixels, which makes 60 pixels a unit in
    // the tests below.
    camera.orthographicSize = 8;  // 120 canvas units a world unit
    camera.background = Color::Hex(0x3366CC);
    auto& red = scene.Create("red").AddComponent<Square>();
    red.color = Color::Hex(0xFF0000);
    auto& green = scene.Create("green").AddComponent<Square>();
    green.color = Color::Hex(0x00FF00);
    green.sortingOrder = 1;  // drawn over the red one where they overlap
    // Green then covers 0 to 1 on both axes and red -0.5 to 0.5. They share only the quarter from
    // 0 to 0.5, which leaves places where each shows alone.
    green.transform().SetPosition({0.5f, 0.5f, 0});
}

class GameAppTest : public testing::Test {
protected:
    void SetUp() override
    {
        dataDir = fs::temp_directory_path() / ("tov-app-" + std::to_string(::getpid()));
        fs::create_directories(dataDir);
        options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
        options.dataDir = dataDir.string();
        // 960 * 9 / 16 is 540, so 60 of the 600 columns are left over and split between the two
        // sides.
        options.size = {600, 960};  // wider than 9:16: bars of 30 pixels left and right
        options.vsync = false;
    }
    // Each app is a local of its test body and is gone by now, so nothing still writes to the
    // folder.
    void TearDown() override { fs::remove_all(dataDir); }
    // Four bytes a pixel, rows from the top down. The pointer leads into the bitmap's own storage,
    // so the bitmap must outlive it, and x and y must lie inside the picture.
    static const uint8_t* At(const Bitmap& b, int x, int y) { return &b.rgba[size_t(y * b.width + x) * 4]; }
    // Packs the bytes as 0xRRGGBB so they compare directly with the scene's hex colours. Alpha is
    // left out, which is why the tests check it through At.
    static uint32_t Rgb(const Bitmap& b, int x, int y)
    {
        const uint8_t* p = At(b, x, y);
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    fs::path dataDir;
    AppOptions options;
};

TEST_F(GameAppTest, ScreenshotShowsTheSceneInsideTheLetterbox)
{
    auto app = GameApp::Create(options, BuildTwoSquares);
    ASSERT_TRUE(app);
    app->RunFrame(1.f / 60);
    const fs::path png = dataDir / "shot.png";
    ASSERT_TRUE(app->Screenshot(png.string()));
    desktop::SdlImages images;
    // Reading the file back makes the check cover the written PNG and not just the pixels in
    // memory.
    const auto shot = images.Load(png.string());
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 600);
    ASSERT_EQ(shot->height, 960);
    // The view is 540 wide from x = 30; a world unit is 60 pixels; the world's origin is at (300, 480).
    EXPECT_EQ(Rgb(*shot, 10, 480), 0x000000u);     // left bar
    EXPECT_EQ(Rgb(*shot, 590, 100), 0x000000u);    // right bar
    EXPECT_EQ(Rgb(*shot, 40, 100), 0x3366CCu);     // background
    // 15 pixels left of and below the origin is (-0.25, -0.25) in world units: inside red, outside
    // green.
    EXPECT_EQ(Rgb(*shot, 285, 495), 0xFF0000u);    // red, below left of the origin
    EXPECT_EQ(Rgb(*shot, 310, 470), 0x00FF00u);    // where they overlap, green is on top
    // (0.75, 0.75) in world units, which only green covers.
    EXPECT_EQ(Rgb(*shot, 345, 435), 0x00FF00u);
    // 45 right and 20 down is about (0.75, -0.33): past red's right edge and under green's lower
    // one, so the background shows.
    EXPECT_EQ(Rgb(*shot, 345, 500), 0x3366CCu);
    EXPECT_EQ(At(*shot, 300, 480)[3], 255);
    // The figure also covers the bars and the background, so drawing either of them in a batch of
    // its own would raise it.
    EXPECT_EQ(app->lastDrawCalls(), 1);  // one untextured batch holds the whole frame
}

TEST_F(GameAppTest, WithoutBarsTheClearPaintsTheBackgroundUnderTheScene)
{
    // Exactly 9:16, so the view fills the window and no column is left for bars.
    options.size = {540, 960};
    auto app = GameApp::Create(options, BuildTwoSquares);
    ASSERT_TRUE(app);
    app->RunFrame(1.f / 60);
    const Bitmap shot = app->Capture();
    ASSERT_EQ(shot.width, 540);
    // Every corner is the camera's colour; the squares sit where they do inside bars.
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(539, 0), std::pair(0, 959), std::pair(539, 959)})
        EXPECT_EQ(Rgb(shot, x, y), 0x3366CCu) << x << "," << y;
    // The same world point as x = 285 in the test above, less the 30 pixels of the missing left
    // bar.
    EXPECT_EQ(Rgb(shot, 255, 495), 0xFF0000u);
    EXPECT_EQ(Rgb(shot, 280, 470), 0x00FF00u);
    EXPECT_EQ(At(shot, 0, 0)[3], 255);
}

TEST_F(GameAppTest, FeedsInputInCanvasUnitsAndMovesTime)
{
    options.now = 1'800'000'000;
    auto app = GameApp::Create(options, nullptr);
    ASSERT_TRUE(app);
    InputEvent down;
    down.kind = InputEvent::Kind::PointerDown;
    // Window pixels, counted from the top left and including the 30-pixel bar. On the canvas of
    // 1080 by 1920, a quarter across is 270; y counts from the bottom there, so a quarter down is
    // 1440.
    down.position = {30 + 135, 240};  // a quarter across the view, a quarter down
    app->Inject(down);
    app->RunFrame(0.5f, false);
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_NEAR(Input::pointerPosition().x, 270, 1e-3f);
    EXPECT_NEAR(Input::pointerPosition().y, 1440, 1e-3f);
    app->RunFrame(0.25f, false);
    // A press lasts for the one frame that took it in, though the pointer has not been released.
    EXPECT_FALSE(Input::pointerPressedThisFrame());
    // 0.5 and 0.25 are exact in binary, so the sum can be compared without a tolerance.
    EXPECT_DOUBLE_EQ(Time::time(), 0.75);
    // The clock starts at options.now and moves by the frame times passed in, not by real time.
    EXPECT_DOUBLE_EQ(Platform::Get().clock->NowUtc(), 1'800'000'000 + 0.75);
}

TEST_F(GameAppTest, ReportsGoingToTheBackgroundComingBackAndClosing)
{
    auto app = GameApp::Create(options, nullptr);
    ASSERT_TRUE(app);
    std::vector<bool> pauses;
    app->onPause.AddListener([&](bool paused) { pauses.push_back(paused); });
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    // SDL copies the event into its queue, so the same variable can be changed and pushed again.
    // The app sees the events when the next frame runs.
    SDL_PushEvent(&e);
    SDL_PushEvent(&e);  // said twice, reported once
    app->RunFrame(1.f / 60, false);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    app->RunFrame(1.f / 60, false);
    // Comparing the whole list also rules out a second report for the repeated event.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(app->quitRequested());
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    app->RunFrame(1.f / 60, false);
    EXPECT_TRUE(app->quitRequested());
}

TEST_F(GameAppTest, QuitsWhenTheGameAsks)
{
    auto app = GameApp::Create(options, nullptr);
    ASSERT_TRUE(app);
    int quits = 0;
    app->onQuit.AddListener([&] { ++quits; });
    Platform::Get().device->Quit();
    app->RunFrame(1.f / 60, false);
    EXPECT_TRUE(app->quitRequested());
    // Asking to quit only raises the request. Listeners hear of it when the app is destroyed, so
    // whoever runs the frames has to look at quitRequested and let the app go.
    EXPECT_EQ(quits, 0);
    app.reset();
    EXPECT_EQ(quits, 1) << "the end of the app is the quit";
}

TEST_F(GameAppTest, BenchReportsItsFigures)
{
    auto app = GameApp::Create(options, BuildTwoSquares);
    ASSERT_TRUE(app);
    // The timings depend on the machine, so they are only required to be above zero. The number of
    // draw calls follows from the scene and is checked exactly.
    const auto figures = app->Bench(3, 1.f / 60);
    EXPECT_GT(figures.frameMs, 0);
    EXPECT_GT(figures.floorMs, 0);
    EXPECT_GT(figures.floorOnceMs, 0);
    EXPECT_EQ(figures.drawCalls, 1);
    EXPECT_GT(figures.rssMb, 1);
}

std::string ReadAll(const fs::path& file)
{
    // A file that cannot be opened reads as empty text. A test that looks for the absence of a
    // line therefore also has to look for one that must be there.
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(GameAppTest, PlayersRunKeepsItsLogInTheDataFolderWithDebugLinesOnlyWhenAsked)
{
    options.player = true;  // SDL_VIDEODRIVER is set for the tests, and an asked-for driver is honoured
    Global::OverrideProjectSetting("isTestingLogicEnabled", false);  // a player's build
    // The lines are logged while the scene is being built, so creating the app is enough and no
    // frame has to run.
    const auto logTwoLines = [](Scene&) {
        Log::Debug("a debug line");
        Log::Info("an info line");
    };
    // Destroys the app at once, so that its run is over before the file is read and before the
    // next one starts.
    GameApp::Create(options, logTwoLines).reset();
    const std::string first = ReadAll(dataDir / "Logs/tovaline.log");
    EXPECT_NE(first.find("[info] an info line"), std::string::npos) << first;
    EXPECT_EQ(first.find("[debug]"), std::string::npos) << first;

    options.verbose = true;
    GameApp::Create(options, logTwoLines).reset();
    EXPECT_NE(ReadAll(dataDir / "Logs/tovaline.log").find("[debug] a debug line"), std::string::npos);
    // Comparing the whole text shows that the second run moved the first log aside without adding
    // to it or cutting it.
    EXPECT_EQ(ReadAll(dataDir / "Logs/tovaline.1.log"), first);  // the run before, kept as it was
    Global::OverrideProjectSetting("isTestingLogicEnabled", true);
}

TEST_F(GameAppTest, ATestBuildWritesDebugLinesAndTheDriversRunKeepsNoLogFile)
{
    // The test programs are test builds.
    auto app = GameApp::Create(options, {});
    ASSERT_TRUE(app);
    EXPECT_EQ(Log::CurrentLevel(), Log::Level::Debug);
    EXPECT_FALSE(fs::exists(dataDir / "Logs"));
    // Without this, the assignment below would create the second app while the first one was still
    // alive.
    app.reset();
    // The driver sets the flag while the scene is built.
    app = GameApp::Create(
        options, [](Scene&) { ASSERT_TRUE(Global::OverrideProjectSetting("isTestingLogicEnabled", false)); });
    // The flag was changed during Create, inside the scene builder, so the level has to follow the
    // flag as it stands after the scene is built.
    EXPECT_EQ(Log::CurrentLevel(), Log::Level::Info);
    Global::OverrideProjectSetting("isTestingLogicEnabled", true);
}

TEST_F(GameAppTest, PlayersRunWithoutADisplaySaysSoInOneLine)
{
    // With the driver variable gone nothing is asked for, and without the other two there is
    // neither an X11 nor a Wayland display to find.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        ::unsetenv(variable);
    options.player = true;
    Log::ClearErrors();
    EXPECT_EQ(GameApp::Create(options, {}), nullptr);
    // Checked with an ASSERT because the next line reads the first entry. One entry also means
    // that the failure is not reported a second time further up.
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_TRUE(Log::Errors()[0].starts_with("No display:")) << Log::Errors()[0];
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

TEST(AppOptions, ReadsTheCommandLine)
{
    const char* argv[] = {"tovaline", "--size", "720x1280", "--locale", "zh-TW", "--now",
                          "2026-12-29T09:30:00Z", "--seed", "42", "--data-dir", "/tmp/x"};
    AppOptions o;
    std::string error;
    // The count includes the program's name: one name and five pairs of flag and value make 11.
    ASSERT_TRUE(AppOptions::Parse(11, argv, o, error)) << error;
    EXPECT_EQ(o.size, (IntSize{720, 1280}));
    EXPECT_EQ(o.locale, "zh-TW");
    EXPECT_EQ(o.now, 1798536600.0);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_FALSE(o.verbose);
    // A switch without a value: it is the last argument, and parsing still succeeds.
    const char* verbose[] = {"tovaline", "--verbose"};
    ASSERT_TRUE(AppOptions::Parse(2, verbose, o, error)) << error;
    EXPECT_TRUE(o.verbose);

    struct Bad {
        const char* flag;
        const char* value;
    };
    // In order: a missing height, a zero width, text after the size, a word for a time, a time
    // without its zone, a thirteenth month, a seed with a stray letter, and an unknown flag.
    const Bad cases[] = {{"--size", "720"},
                         {"--size", "0x10"},
                         {"--size", "10x10x"},
                         {"--now", "yesterday"},
                         {"--now", "2026-12-29T09:30:00"},
                         {"--now", "2026-13-01T00:00:00Z"},
                         {"--seed", "-1x"},
                         {"--colour", "red"}};
    for (const auto& [flag, value] : cases) {
        const char* bad[] = {"tovaline", flag, value};
        AppOptions ignored;
        EXPECT_FALSE(AppOptions::Parse(3, bad, ignored, error)) << flag << " " << value;
    }
    // Besides a date, plain seconds since 1970 are accepted, fractions included.
    EXPECT_EQ(AppOptions::ParseInstant("1798536600.5"), 1798536600.5);
}

// A number that is not finite, or that the clock or the seed cannot hold, is refused with a message
// that says what is wanted, before anything is started on it.
TEST(AppOptions, RefusesNumbersThatAreNotFiniteOrNotRepresentable)
{
    struct Case {
        const char* flag;
        const char* value;
        const char* said;
    };
    // The long numbers lie one step outside their range: 253402300799 is the last second of the
    // year 9999, -62135596800 the first of the year 1, and 18446744073709551615 the largest 64-bit
    // seed. 1e300 is finite but far too large, and 1e3 is refused as a seed although 1000 would
    // fit, because a seed is written in digits alone.
    const Case cases[] = {{"--now", "nan", "within the years 1 to 9999"},
                          {"--now", "inf", "within the years 1 to 9999"},
                          {"--now", "-inf", "within the years 1 to 9999"},
                          {"--now", "1e300", "within the years 1 to 9999"},
                          {"--now", "253402300800", "within the years 1 to 9999"},
                          {"--now", "-62135596801", "within the years 1 to 9999"},
                          {"--now", "0000-12-31T00:00:00Z", "within the years 1 to 9999"},
                          {"--seed", "-1", "from 0 to 18446744073709551615"},
                          {"--seed", "18446744073709551616", "from 0 to 18446744073709551615"},
                          {"--seed", "1e3", "from 0 to 18446744073709551615"}};
    for (const auto& [flag, value, said] : cases) {
        SCOPED_TRACE(std::string(flag) + " " + value);
        const char* argv[] = {"tovaline", flag, value};
        AppOptions o;
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(3, argv, o, error));
        // Looks for the part that states the range, so the wording around it may change freely.
        EXPECT_NE(error.find(said), std::string::npos) << error;
    }
    // The ends of the range are instants like any other.
    EXPECT_EQ(AppOptions::ParseInstant("253402300799"), AppOptions::latestInstant);
    EXPECT_EQ(AppOptions::ParseInstant("0001-01-01T00:00:00Z"), AppOptions::earliestInstant);
    EXPECT_EQ(AppOptions::ParseInstant("9999-12-31T23:59:59Z"), AppOptions::latestInstant);
    // A double cannot hold this value and would round it up to 2 to the 64th, so a seed must not
    // be parsed by way of one.
    EXPECT_EQ(AppOptions::ParseSeed("18446744073709551615"), UINT64_MAX);
    // Every ordered comparison with NaN is false, so a check written as "below the low end or
    // above the high end" would let it through.
    EXPECT_EQ(AppOptions::ParseNumber("nan", 1, 1000), std::nullopt);
    EXPECT_EQ(AppOptions::ParseNumber("60", 1, 1000), 60.0);
}

}  // namespace
}  // namespace tov
