#include "app/game/GameApp.h"
#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <glm/gtc/matrix_transform.hpp>
#include "desktop/ClipboardShare.h"
#include "desktop/DesktopAccount.h"
#include "desktop/DesktopServices.h"
#include "desktop/DesktopWindow.h"
#include "desktop/JsonLinesAnalytics.h"
#include "desktop/RunLogs.h"
#include "engine/ads/CardAds.h"
#include "desktop/PangoText.h"
#include "desktop/FileNotifications.h"
#include "desktop/NoVibrator.h"
#include "desktop/SdlImages.h"
#include "desktop/WindowDisplay.h"
#include "engine/asset/Resources.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/LabelAtlas.h"
#include "foundation/data/Global.h"
#include "platform/Platform.h"

namespace tov {
namespace fs = std::filesystem;
namespace {
constexpr Color kBars = Color::Black();
constexpr float kLongestFrame = 0.1f;     // a stall longer than this is not played as game time

// A frame's share of a second at the rate the game asks for, for a loop the display does not pace.
std::chrono::duration<double> FrameSeconds()
{
    return std::chrono::duration<double>(1.0 / Time::targetFrameRate());
}
// How long frames of logic alone may follow a drawn frame while start-up hurries.
constexpr std::chrono::milliseconds kHurryShare{12};
constexpr int kFloorSprites = 500;
constexpr float kFloorSpriteFraction = 1.f / 9;
constexpr int kFloorTextureSide = 64;
constexpr int kOwnMappingFromBytes = 1 << 20;
constexpr int kFloorOnceFrames = 30;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) * 0.5;
}

double NowMs()
{
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceStart).count();
}

double ResidentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / kBytesPerMb;
}

/// Debug lines are for test builds and for a player who asks for them.
Log::Level LogLevelFor(const AppOptions& options)
{
    const bool testBuild = Resources::MountCount() > 0 && Global::ProjectSettigData().isTestingLogicEnabled;
    return options.verbose || testBuild ? Log::Level::Debug : Log::Level::Info;
}

// The build's assets lie beside its bin folder; an installed game's lie in the share folder beside
// it (bin/tovaline and share/tovaline/), where `cmake --install` puts them.
std::string AssetsBesideBinary()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "assets";
    const fs::path prefix = exe.parent_path().parent_path();
    const fs::path built = prefix / "assets";
    const fs::path installed = prefix / "share" / "tovaline";
    if (!fs::exists(built / "manifest.json", ec) && fs::exists(installed / "manifest.json", ec))
        return installed.string();
    return built.string();
}
}  // namespace

GameApp::GameApp(const AppOptions& options) : opts(options) {}

std::unique_ptr<GameApp> GameApp::Create(const AppOptions& options, const SceneBuilder& build)
{
    // Atlas pages are read into buffers of many megabytes that live only until they are uploaded.
    // The C library would keep such freed buffers in its heap once it has raised its threshold for
    // giving big ones their own mapping; a fixed threshold gives their memory back when they go.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
    std::unique_ptr<GameApp> app(new GameApp(options));
    Log::SetLevel(options.verbose ? Log::Level::Debug : Log::Level::Info);
    desktop::DesktopWindow::Options windowOptions;
    windowOptions.size = options.size;
    windowOptions.vsync = options.vsync;
    windowOptions.requireDisplay = options.player;
    app->window = desktop::DesktopWindow::Open(windowOptions);
    if (!app->window)
        return nullptr;
    app->text = std::make_unique<desktop::PangoText>();
    app->images = std::make_unique<desktop::SdlImages>();
    app->audio = desktop::CreateAudio();
    app->files = desktop::CreateFiles(options.dataDir);
    if (options.player) {
        const std::string logPath = desktop::RunLogs::StartRun(app->files->Root());
        if (logPath.empty() || !Log::WriteToFile(logPath))
            Log::Warning("The log cannot be kept in {}; it goes to standard error only", app->files->Root());
    }
    app->http = desktop::CreateHttp();
    app->device = desktop::CreateDevice(options.locale, options.offline);
    if (options.now) {
        auto virtualClock = std::make_unique<desktop::VirtualClock>(*options.now);
        app->virtualClock = virtualClock.get();
        app->clock = std::move(virtualClock);
    } else {
        app->clock = desktop::CreateRealClock();
    }

    Platform& p = Platform::Get();
    p.renderer = &app->window->renderer();
    p.text = app->text.get();
    p.audio = app->audio.get();
    p.files = app->files.get();
    p.http = app->http.get();
    p.device = app->device.get();
    p.clock = app->clock.get();
    p.images = app->images.get();
    app->ads = std::make_unique<CardAds>();
    app->ads->localize = [](std::string_view key) { return Global::GetLocalData(key); };
    p.ads = app->ads.get();
    app->analytics = std::make_unique<desktop::JsonLinesAnalytics>(app->files->Root());
    p.analytics = app->analytics.get();
    app->share = std::make_unique<desktop::ClipboardShare>(*app->device);
    p.share = app->share.get();
    app->vibrator = std::make_unique<desktop::NoVibrator>();
    p.vibrator = app->vibrator.get();
    app->account = std::make_unique<desktop::DesktopAccount>();
    p.account = app->account.get();
    app->display = std::make_unique<desktop::WindowDisplay>();
    p.display = app->display.get();
    app->notifications = std::make_unique<desktop::FileNotifications>(*app->files, *app->clock);
    p.notifications = app->notifications.get();

    const std::string assets = options.assetDir.empty() ? AssetsBesideBinary() : options.assetDir;
    if (!Resources::Mount(assets))
        return nullptr;
    Resources::UploadTextures();
    // The player's game reads each page ahead, from when one of its pictures is first looked up;
    // the driver draws too seldom for that to pay.
    Resources::SetReadAhead(options.player);
    Log::SetLevel(LogLevelFor(options));

    Time::Reset();
    Random::Seed(uint32_t(options.seed));
    Input::BeginFrame();
    app->UpdateLetterbox();
    app->world = std::make_unique<Scene>();
    if (build)
        build(*app->world);
    // The scene's builder may have set the build's flags (the driver's --set).
    Log::SetLevel(LogLevelFor(options));
    return app;
}

GameApp::~GameApp()
{
    onQuit.Invoke();
    // The scene's objects may still use the services on their way out.
    world.reset();
    Resources::StopReads();
    Resources::SetReadAhead(false);
    Platform::Get() = Platform{};
    if (opts.player)
        Log::WriteToFile({});
}

void GameApp::Inject(const InputEvent& event) { pending.push_back(event); }

void GameApp::Resize(IntSize size)
{
    window->SetSize(size);
    window->Pump();
    UpdateLetterbox();
}

void GameApp::UpdateLetterbox()
{
    box = Letterbox(window->renderer().OutputSize());
    Letterbox::SetCurrent(box);
    Resources::SetOutputScale(box.scale());
    box.ApplyToInput();
}

void GameApp::PumpWindow()
{
    auto pumped = window->Pump();
    pending.insert(pending.end(), pumped.input.begin(), pumped.input.end());
    if (pumped.quit)
        quitting = true;
    if (pumped.wentToBackground && !inBackground) {
        inBackground = true;
        onPause.Invoke(true);
    }
    if (pumped.returned && inBackground) {
        inBackground = false;
        onPause.Invoke(false);
    }
}

void GameApp::RunFrame(float dt, bool draw)
{
    PumpWindow();
    UpdateLetterbox();
    Input::BeginFrame();
    for (const InputEvent& e : pending)
        Input::Feed(e);
    pending.clear();
    Time::Advance(dt);
    if (virtualClock)
        virtualClock->Advance(dt);
    world->Update();
    http->Poll();
    // When start-up's hurried part is over, the heap pages its transient reading (tables, stage
    // files, templates) freed go back to the system instead of waiting in the heap.
    if (hurry) {
        const bool hurrying = hurry();
        if (hurried && !hurrying)
            malloc_trim(0);
        hurried = hurrying;
    }
    if (device->QuitRequested())
        quitting = true;
    if (draw) {
        DrawScene();
        window->renderer().EndFrame();
    }
}

void GameApp::ListScene()
{
    // Where the game view fills the output, the clear paints the camera's background, which then
    // needs no full-screen quad of its own; elsewhere the bars are black and the quad covers the view.
    const std::optional<Color> background = FrameDrawer::ClearColor(box);
    window->renderer().BeginFrame(background.value_or(kBars));
    list.SetView(box.CanvasToOutputMatrix());
    // A label page that grows while the frame is listed moves the texture coordinates of the labels
    // listed before it: the frame is listed again until no page grew (a page doubles a few times at most).
    const LabelAtlas& labels = LabelAtlas::Shared();
    for (uint32_t growths = labels.Growths();; growths = labels.Growths()) {
        drawer.Draw(*world, list, background.has_value());
        if (labels.Growths() == growths)
            break;
        list.Clear();
    }
}

void GameApp::SubmitScene()
{
    IRenderer& renderer = window->renderer();
    list.Flush(renderer);
    drawCalls = renderer.DrawCallsThisFrame();
}

void GameApp::DrawScene()
{
    ListScene();
    SubmitScene();
}

Bitmap GameApp::Capture()
{
    UpdateLetterbox();
    DrawScene();
    Bitmap frame = window->renderer().ReadPixels();
    window->renderer().EndFrame();
    // The frame is shown opaque; the alpha left by blending means nothing.
    for (size_t i = 3; i < frame.rgba.size(); i += 4)
        frame.rgba[i] = 255;
    return frame;
}

bool GameApp::Screenshot(const std::string& pngPath)
{
    const Bitmap frame = Capture();
    return frame.width > 0 && images->SavePng(frame, pngPath);
}

GameApp::FloorFigures GameApp::FloorFrameMs(int frames)
{
    // One small texture stands for an atlas page: every sprite is a part of it.
    std::vector<uint8_t> pixels;
    for (int y = 0; y < kFloorTextureSide; ++y)
        for (int x = 0; x < kFloorTextureSide; ++x)
            pixels.insert(pixels.end(), {uint8_t(x * 4), uint8_t(y * 4), 200, 255});
    IRenderer& renderer = window->renderer();
    Sprite sprite;
    sprite.texture = renderer.CreateTexture(kFloorTextureSide, kFloorTextureSide, pixels.data());
    const float side = Letterbox::kCanvasSize.x * kFloorSpriteFraction;
    const auto draw = [&](int f) {
        renderer.BeginFrame(kBars);
        list.SetView(box.CanvasToOutputMatrix());
        const Rect whole{0, 0, Letterbox::kCanvasSize.x, Letterbox::kCanvasSize.y};
        list.Quad(sprite, glm::mat4(1), whole, Color::White());
        for (int i = 0; i < kFloorSprites; ++i) {
            // Spread over the view in a fixed pattern, each turned and tinted its own way.
            const float x = std::fmod(float(i) * 137.f, Letterbox::kCanvasSize.x);
            const float y = std::fmod(float(i) * 211.f, Letterbox::kCanvasSize.y);
            glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(x, y, 0));
            m = glm::rotate(m, glm::radians(float(i * 7 + f)), glm::vec3(0, 0, 1));
            const Color tint{float(i % 5) / 4.f, float(i % 3) / 2.f, 1, 0.8f};
            list.Quad(sprite, m, {-side / 2, -side / 2, side, side}, tint, {0.25f, 0.25f, 0.5f, 0.5f});
        }
        list.Flush(renderer);
    };
    // The first frame of the picture compiles what it needs, like the scene's first.
    draw(0);
    renderer.Finish();
    renderer.EndFrame();
    FloorFigures figures;
    std::vector<double> times;
    for (int f = 0; f < frames; ++f) {
        const double start = NowMs();
        draw(f);
        renderer.Finish();
        times.push_back(NowMs() - start);
        renderer.EndFrame();
    }
    figures.waitedMs = Median(times);
    // The same frames again, each shown as it is listed, and one wait for the last of them. The
    // graphics driver queues every frame not waited for and keeps the memory it took for them
    // (a third of a megabyte a frame on the software rasteriser), so this run is kept short.
    const int onceFrames = std::clamp(frames, 1, kFloorOnceFrames);
    const double start = NowMs();
    for (int f = 0; f < onceFrames; ++f) {
        draw(f);
        renderer.EndFrame();
    }
    renderer.Finish();
    figures.onceMs = (NowMs() - start) / double(onceFrames);
    renderer.DestroyTexture(sprite.texture);
    return figures;
}

GameApp::BenchFigures GameApp::Bench(int frames, float dt, const std::function<size_t()>& allocations)
{
    UpdateLetterbox();
    IRenderer& renderer = window->renderer();
    // One frame drawn and waited for before anything is measured: the graphics driver compiles its
    // shaders at the first frame, which is no part of a steady one.
    RunFrame(dt, true);
    renderer.Finish();
    BenchFigures figures;
    std::vector<double> totals;
    totals.reserve(size_t(std::max(0, frames)));
    double update = 0, drawList = 0;
    const size_t allocationsBefore = allocations ? allocations() : 0;
    for (int f = 0; f < frames; ++f) {
        const double start = NowMs();
        RunFrame(dt, false);
        const double logic = NowMs();
        ListScene();
        const double listed = NowMs();
        SubmitScene();
        renderer.Finish();
        totals.push_back(NowMs() - start);
        renderer.EndFrame();
        update += logic - start;
        drawList += listed - logic;
    }
    const double n = std::max(1, frames);
    figures.allocationsPerFrame = allocations ? double(allocations() - allocationsBefore) / n : 0;
    figures.updateMs = update / n;
    figures.drawListMs = drawList / n;
    figures.frameMs = Median(totals);
    std::sort(totals.begin(), totals.end());
    figures.frameMsP99 = totals.empty() ? 0 : totals[std::min(totals.size() - 1, size_t(double(totals.size()) * 0.99))];
    figures.drawCalls = drawCalls;
    // The game's memory, before the floor's pictures add the graphics driver's queue to it.
    figures.rssMb = ResidentMb();
    const FloorFigures floor = FloorFrameMs(frames);
    figures.floorMs = floor.waitedMs;
    figures.floorOnceMs = floor.onceMs;
    return figures;
}

void GameApp::GoToBackground(double seconds)
{
    if (!inBackground)
        onPause.Invoke(true);
    if (virtualClock)
        virtualClock->Advance(seconds);
    if (!inBackground)
        onPause.Invoke(false);
}

int GameApp::Hurry(std::chrono::steady_clock::time_point& last, std::chrono::steady_clock::duration budget)
{
    using Clock = std::chrono::steady_clock;
    int frames = 0;
    // Each is a whole frame of its own, in game time as long as it took, only not drawn.
    const auto until = Clock::now() + budget;
    for (; hurry && hurry() && !quitting && Clock::now() < until; ++frames) {
        const auto at = Clock::now();
        RunFrame(std::min(kLongestFrame, std::chrono::duration<float>(at - last).count()), false);
        last = at;
    }
    return frames;
}

int GameApp::Play()
{
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    bool warmed = false;
    while (!quitting) {
        const auto now = Clock::now();
        if (inBackground) {
            // A phone does not run a game in the background: only the window is listened to, and
            // the time away is not played when it comes back.
            PumpWindow();
            last = now;
            std::this_thread::sleep_until(now + FrameSeconds());
            continue;
        }
        const float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        RunFrame(dt, true);
        // At most one frame in flight: a software rasteriser queues every frame it is handed, and
        // the first texture update after a backlog (a new label) waits for all of them.
        window->renderer().Finish();
        if (!warmed) {
            // The fonts load behind the first frame shown, not before it.
            text->Warm();
            warmed = true;
        }
        Hurry(last, kHurryShare);
        if (!opts.vsync)
            std::this_thread::sleep_until(now + FrameSeconds());
    }
    return 0;
}

}  // namespace tov
