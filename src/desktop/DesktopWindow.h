#pragma once
#include <memory>
#include <string>
#include <vector>
#include "desktop/SdlRenderer.h"
#include "platform/InputEvent.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tov::desktop {

/// The game's window: a portrait, resizable SDL window with an OpenGL renderer, whose events become
/// the engine's input events and the app's life-cycle changes.
class DesktopWindow {
public:
    struct Options {
        IntSize size{540, 960};
        std::string title = "Tovaline";
        bool vsync = true;
        /// Refuses to run without a real display: SDL would otherwise fall back to an invisible
        /// off-screen window. Asking for a video driver (`SDL_VIDEODRIVER`) is always honoured.
        bool requireDisplay = false;
    };
    /// What the window's events of one frame said beyond input.
    struct Pumped {
        std::vector<InputEvent> input;
        bool quit = false;
        bool wentToBackground = false;
        bool returned = false;
    };

    /// Null (and an error line) when no window or renderer can be made.
    static std::unique_ptr<DesktopWindow> Open(const Options& options);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    SdlRenderer& renderer() { return *drawing; }
    Pumped Pump();
    void SetSize(IntSize size);
    /// The name of the SDL renderer in use ("opengl").
    std::string RendererName() const;

private:
    DesktopWindow() = default;
    glm::vec2 ToOutputPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<SdlRenderer> drawing;
    bool minimised = false;
};

}  // namespace tov::desktop
