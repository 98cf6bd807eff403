#pragma once
#include <functional>
#include <string>

namespace tov {

/// The phone's game account and app store: sign-in for the cloud copy of the save, and the store
/// pages of this game and of the games it promotes.
class IAccount {
public:
    virtual ~IAccount() = default;
    /// False where the device has no such account (the desktop); the game then tells the player.
    virtual bool Available() const = 0;
    /// Signs the player in; `done` receives whether it worked.
    virtual void SignIn(std::function<void(bool)> done) = 0;
    /// Opens the store page of an app by its store id.
    virtual void OpenStorePage(const std::string& appId) = 0;
};

/// The screen's drawing size and detail, as the quality switch of the settings asks for them.
class IDisplay {
public:
    virtual ~IDisplay() = default;
    /// The size the game draws at, in pixels, and the detail level (0 low, 2 normal).
    virtual void SetResolution(int width, int height) = 0;
    virtual void SetQualityLevel(int level) = 0;
};

}  // namespace tov
