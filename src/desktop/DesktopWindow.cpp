/*
 * Opens the SDL window with its OpenGL renderer, and turns SDL's event queue into the engine's
 * input events. Open either returns a complete window or logs the reason, undoes what it started
 * and returns null. After that the app calls Pump repeatedly; each call drains the queue and
 * converts pointer positions to the renderer's output pixels. The minimised flag is the one piece
 * of state Pump carries from call to call.
 */
#include "desktop/DesktopWindow.h"
#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include "desktop/GlDriver.h"
#include "engine/core/Log.h"

namespace tov::desktop {
namespace {
constexpr const char* kNoDisplay =
    "No display: Tovaline needs a desktop session to open its window (DISPLAY and WAYLAND_DISPLAY are not set)";

bool Set(const char* variable)
{
    // A variable that is set but empty counts as not set, so DISPLAY="" does not pass for a
    // display.
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

/// SDL's drivers that draw to no screen at all.
bool Invisible(const char* driver)
{
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Options& options)
{
    const bool driverAsked = Set("SDL_VIDEODRIVER");
    // Checked before SDL starts, whose probing of the display servers would add lines of its own.
    if (options.requireDisplay && !driverAsked && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        Log::Error("{}", kNoDisplay);
        return nullptr;
    }
    GlDriver::KeepLoaded();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a driver turns SDL's batching of draw calls off, in case the app draws with GL itself;
    // this one never does.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // A phone has one finger and no mouse; the mouse stands in for it, and touches come as mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Cannot start SDL video: {}", SDL_GetError());
        return nullptr;
    }
    // A set variable does not prove that a display server answers: a DISPLAY naming a dead server
    // passes the first check, and SDL may then settle on an invisible driver.
    if (options.requireDisplay && !driverAsked && Invisible(SDL_GetCurrentVideoDriver())) {
        Log::Error("No display: Tovaline could not reach the desktop session to open its window");
        // No DesktopWindow exists yet to do this in its destructor, so the subsystem is closed by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here on the object answers for the video subsystem: an early return destroys it, and
    // its destructor releases whatever was made so far.
    std::unique_ptr<DesktopWindow> self(new DesktopWindow());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    self->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.size.w, options.size.h, flags);
    if (self->window == nullptr) {
        Log::Error("Cannot open the window: {}", SDL_GetError());
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    self->sdlRenderer = SDL_CreateRenderer(self->window, -1, rendererFlags);
    if (self->sdlRenderer == nullptr) {
        Log::Error("Cannot make the OpenGL renderer: {}", SDL_GetError());
        return nullptr;
    }
    self->drawing = std::make_unique<SdlRenderer>(self->sdlRenderer);
    // Pump's text events arrive only while SDL's text input is on.
    SDL_StartTextInput();
    return self;
}

// Tears down in reverse order of creation: the drawing wrapper uses the SDL renderer, which in
// turn belongs to the window. The null checks serve a window that Open gave up halfway.
DesktopWindow::~DesktopWindow()
{
    drawing.reset();
    if (sdlRenderer)
        SDL_DestroyRenderer(sdlRenderer);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string DesktopWindow::RendererName() const
{
    // Zeroed first, so a failed query leaves a null name and gives an empty string.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdlRenderer, &info);
    return info.name ? info.name : "";
}

void DesktopWindow::SetSize(IntSize size)
{
    SDL_SetWindowSize(window, size.w, size.h);
}

glm::vec2 DesktopWindow::ToOutputPixels(int x, int y) const
{
    // Mouse positions come in window points, which differ from pixels on a high-density screen.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    const IntSize out = drawing->OutputSize();
    // With a 540x960 window and a 1080x1920 output both factors are 2, so point (100, 200) becomes
    // pixel (200, 400). A window size of zero gives factor 1 instead of a division by zero.
    const float sx = ww > 0 ? float(out.w) / float(ww) : 1.f;
    const float sy = wh > 0 ? float(out.h) / float(wh) : 1.f;
    return {float(x) * sx, float(y) * sy};
}

DesktopWindow::Pumped DesktopWindow::Pump()
{
    Pumped out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent in;
        switch (e.type) {
        case SDL_QUIT:
            out.quit = true;
            break;
        case SDL_WINDOWEVENT:
            // The flag pairs the two reports: SDL also sends SHOWN and RESTORED when the window
            // was not minimised, and those must not count as a return.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                minimised = true;
                out.wentToBackground = true;
            } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
                       && minimised) {
                minimised = false;
                out.returned = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are dropped, since a finger has no counterpart for them.
            if (e.button.button != SDL_BUTTON_LEFT)
                break;
            in.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                    : InputEvent::Kind::PointerUp;
            in.position = ToOutputPixels(e.button.x, e.button.y);
            out.input.push_back(in);
            break;
        case SDL_MOUSEMOTION:
            in.kind = InputEvent::Kind::PointerMove;
            in.position = ToOutputPixels(e.motion.x, e.motion.y);
            out.input.push_back(in);
            break;
        case SDL_MOUSEWHEEL:
            in.kind = InputEvent::Kind::Wheel;
            // A flipped wheel reports reversed values; negating them gives one direction on every
            // desktop, so a flipped -0.5 becomes 0.5.
            in.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f);
            out.input.push_back(in);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key yields a single KeyDown; repeated characters still come through the text
            // events.
            if (e.key.repeat)
                break;
            in.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            // The phone's back key is Escape on the desktop.
            in.key = e.key.keysym.sym == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(e.key.keysym.sym);
            out.input.push_back(in);
            break;
        case SDL_TEXTINPUT:
            in.kind = InputEvent::Kind::Text;
            in.key = e.text.text;
            out.input.push_back(in);
            break;
        default:
            break;
        }
    }
    return out;
}

}  // namespace tov::desktop
