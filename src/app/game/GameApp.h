#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "app/game/AppOptions.h"
#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDrawer.h"
#include "engine/render/Letterbox.h"
#include "platform/InputEvent.h"

namespace tov {

class Scene;
class IAudio;
class IFiles;
class IHttp;
class IDevice;
class IClock;
class CardAds;
class IAnalytics;
class IShare;
class IVibrator;
class IAccount;
class IDisplay;
class INotifications;
namespace desktop {
class DesktopWindow;
class PangoText;
class SdlImages;
class VirtualClock;
}  // namespace desktop

/// The running game on the desktop: it assembles the platform's services, mounts the assets, owns
/// the scene and runs its frames (input, time, logic, answers from the network, drawing).
class GameApp {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    /// What `Bench` measured, in milliseconds.
    struct BenchFigures {
        double updateMs = 0;    ///< the mean time of a frame's game logic
        double drawListMs = 0;  ///< the mean time to read the scene into the draw list
        double frameMs = 0;     ///< the median time of a whole frame, the GPU's work included
        double frameMsP99 = 0;  ///< the 99th percentile of the same
        double allocationsPerFrame = 0;
        double floorMs = 0;  ///< the same for a full-screen picture and 500 turned, tinted sprites
        double floorOnceMs = 0;  ///< the same picture drawn frame after frame, waited for once at the end
        int drawCalls = 0;   ///< in one frame of the scene
        double rssMb = 0;
    };

    /// Null (with an error line) when the window or the assets cannot be had.
    static std::unique_ptr<GameApp> Create(const AppOptions& options, const SceneBuilder& build);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// One frame lasting `dt` seconds; `draw` false skips drawing, for fast runs.
    void RunFrame(float dt, bool draw = true);
    /// Queues an event, in output pixels, for the next frame.
    void Inject(const InputEvent& event);
    /// Draws the scene as it is and writes the frame to a PNG file.
    bool Screenshot(const std::string& pngPath);
    /// Draws the scene as it is and returns the frame.
    Bitmap Capture();
    /// Plays `frames` whole frames of `dt` seconds, drawn, and measures them, after one frame drawn
    /// beforehand (the graphics driver compiles its shaders at the first). `allocations`, when
    /// given, counts the heap allocations the calling thread has made so far (the driver counts them).
    BenchFigures Bench(int frames, float dt, const std::function<size_t()>& allocations = {});
    /// Goes to the background, moves the wall clock by `seconds` (a virtual clock only), and returns.
    void GoToBackground(double seconds);
    /// Plays in real time until the window is closed or the game quits.
    int Play();
    /// Runs frames of logic alone, back to back, while `hurry` holds, for at most `budget`; each
    /// plays the game time since `last`, which it moves on. Gives how many ran. `Play` calls it
    /// after each drawn frame.
    int Hurry(std::chrono::steady_clock::time_point& last, std::chrono::steady_clock::duration budget);
    void Resize(IntSize size);
    /// The desktop's ad service, for the driver and the tests.
    CardAds& adService() { return *ads; }

    Scene& scene() { return *world; }
    const AppOptions& options() const { return opts; }
    const Letterbox& letterbox() const { return box; }
    bool quitRequested() const { return quitting; }
    int lastDrawCalls() const { return drawCalls; }

    /// While this answers true, `Play` follows each drawn frame with frames of logic alone, back to
    /// back, for a few milliseconds: steps of start-up that wait for nothing but the next frame then
    /// run without waiting for the display.
    std::function<bool()> hurry;

    /// True when the window goes to the background (minimised), false when it comes back.
    Event<bool> onPause;
    /// The app is ending (the window closed, the game or the driver quit), while the scene still lives.
    Event<> onQuit;

private:
    explicit GameApp(const AppOptions& options);
    void PumpWindow();
    void UpdateLetterbox();
    /// Clears the frame and puts the scene into the draw list; `SubmitScene` hands it to the renderer.
    void ListScene();
    void SubmitScene();
    void DrawScene();
    struct FloorFigures {
        double waitedMs = 0;  ///< the median frame, each waited for
        double onceMs = 0;    ///< the mean frame of a run waited for once at its end
    };
    FloorFigures FloorFrameMs(int frames);

    AppOptions opts;
    std::unique_ptr<desktop::DesktopWindow> window;
    std::unique_ptr<desktop::PangoText> text;
    std::unique_ptr<desktop::SdlImages> images;
    std::unique_ptr<IAudio> audio;
    std::unique_ptr<IFiles> files;
    std::unique_ptr<IHttp> http;
    std::unique_ptr<IDevice> device;
    std::unique_ptr<IClock> clock;
    std::unique_ptr<CardAds> ads;
    std::unique_ptr<IAnalytics> analytics;
    std::unique_ptr<IShare> share;
    std::unique_ptr<IVibrator> vibrator;
    std::unique_ptr<IAccount> account;
    std::unique_ptr<IDisplay> display;
    std::unique_ptr<INotifications> notifications;
    desktop::VirtualClock* virtualClock = nullptr;
    std::unique_ptr<Scene> world;
    std::vector<InputEvent> pending;
    Letterbox box;
    DrawList list;
    FrameDrawer drawer;
    int drawCalls = 0;
    bool quitting = false;
    bool inBackground = false;
    bool hurried = false;  // `hurry` held at the last frame
};

}  // namespace tov
