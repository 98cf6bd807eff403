/*
 * Picks and builds the concrete desktop class behind each platform interface; callers own the
 * result and see only the interface. Sound and file access fall back to a lesser choice when the
 * preferred one cannot be had, so none of these factories returns null.
 */
#include "desktop/DesktopServices.h"
#include <SDL.h>
#include "desktop/CurlHttp.h"
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopFiles.h"
#include "desktop/LocalOffset.h"
#include "desktop/MixerAudio.h"
#include "desktop/RealClock.h"
#include "desktop/SilentAudio.h"
#include "engine/core/Log.h"

namespace tov::desktop {

std::unique_ptr<IAudio> CreateAudio()
{
    // Null here means that even the mixer's silent driver did not open.
    if (auto mixer = MixerAudio::Open())
        return mixer;
    return std::make_unique<SilentAudio>();
}

std::unique_ptr<IFiles> CreateFiles(const std::string& root)
{
    if (!root.empty())
        return std::make_unique<DesktopFiles>(root);
    // SDL hands over ownership of this string, so it is released with SDL_free, and only after
    // DesktopFiles has been built from it.
    char* preferred = SDL_GetPrefPath("Tovaline", "Tovaline");
    if (preferred == nullptr) {
        Log::Error("files: the desktop has no data folder for the game ({})", SDL_GetError());
        // The working directory stands in for the missing folder.
        return std::make_unique<DesktopFiles>(".");
    }
    auto files = std::make_unique<DesktopFiles>(preferred);
    SDL_free(preferred);
    return files;
}

std::unique_ptr<IHttp> CreateHttp()
{
    return std::make_unique<CurlHttp>();
}

std::unique_ptr<IDevice> CreateDevice(const std::string& localeOverride, bool offline)
{
    auto device = std::make_unique<DesktopDevice>(localeOverride);
    device->SetOffline(offline);
    return device;
}

std::unique_ptr<IClock> CreateRealClock()
{
    return std::make_unique<RealClock>();
}

// The driver's clock keeps the real time zone: only its instant is made up.
int64_t VirtualClock::UtcOffsetAt(double utcSeconds) const
{
    return LocalUtcOffsetAt(utcSeconds);
}

}  // namespace tov::desktop
