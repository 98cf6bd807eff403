/*
 * Answers the game's questions about its device from uname, the list of network interfaces and
 * fixed values, and hands links and text to the desktop through SDL. OpenUrl lets a link through
 * only when IsOpenableUrl accepts it. A system call that fails ends in a fallback value or a log
 * line, not in an error for the caller.
 */
#include "desktop/DesktopDevice.h"
#include <algorithm>
#include <cctype>
#include <ifaddrs.h>
#include <net/if.h>
#include <SDL.h>
#include <sys/utsname.h>
#include "desktop/LanguageTag.h"
#include "engine/core/Log.h"

namespace tov::desktop {
namespace {

constexpr const char* kAppVersion = "1.0.0";
/// The desktop has every feature the newest phones have, so it reports a level as new as theirs.
constexpr int kDesktopApiLevel = 34;

}  // namespace

bool IsOpenableUrl(const std::string& url)
{
    std::string lower = url;
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* scheme : { "http://", "https://", "mailto:" })
        if (lower.starts_with(scheme) && lower.size() > std::char_traits<char>::length(scheme))
            return std::none_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c); });
    return false;
}

DesktopDevice::DesktopDevice(const std::string& languageOverride)
    : language(languageOverride.empty() ? DesktopLanguageTag() : languageOverride)
{
}

std::string DesktopDevice::AppVersion() const
{
    return kAppVersion;
}

std::string DesktopDevice::Model() const
{
    utsname name {};
    if (uname(&name) != 0)
        return "Desktop";
    return std::string("Desktop ") + name.sysname + " " + name.machine;
}

int DesktopDevice::OsApiLevel() const
{
    return kDesktopApiLevel;
}

bool DesktopDevice::IsNetworkReachable() const
{
    if (offline)
        return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return true; // not knowing is no reason to keep the game offline
    bool up = false;
    // One interface that is up, has an address and is not the loopback is enough; this does not
    // tell whether the internet answers. An entry without an address carries a null `ifa_addr`.
    for (const ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

void DesktopDevice::OpenUrl(const std::string& url)
{
    if (!IsOpenableUrl(url)) {
        Log::Error("device: refused to open \"{}\": only http, https and mailto links open", url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("device: could not open a link: {}", SDL_GetError());
}

void DesktopDevice::SetClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("device: could not set the clipboard: {}", SDL_GetError());
}

}  // namespace tov::desktop
