#pragma once
#include <string>
#include "platform/Device.h"

namespace tov::desktop {

/// The desktop as the game's device: its language, a model name, the link opener and the clipboard.
class DesktopDevice : public IDevice {
public:
    /// `languageOverride` replaces the desktop's own language when not empty.
    explicit DesktopDevice(const std::string& languageOverride);

    std::string LanguageTag() const override { return language; }
    std::string AppVersion() const override;
    std::string Model() const override;
    int OsApiLevel() const override;
    bool IsNetworkReachable() const override;
    /// Opens web and mail links only; anything else could start an arbitrary program.
    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
    /// Makes the device report no network, as a phone in flight mode would (the driver's --offline).
    void SetOffline(bool off) { offline = off; }
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }

private:
    std::string language;
    bool quitRequested = false;
    bool offline = false;
};

/// Whether a link is one the desktop may open: http, https or mailto.
bool IsOpenableUrl(const std::string& url);

}  // namespace tov::desktop
