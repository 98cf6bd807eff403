#pragma once
#include "platform/Account.h"

namespace tov::desktop {

/// The desktop has neither the phone's game account nor its app store: it says so, every sign-in
/// fails at once and no store page opens. The game tells the player in plain words.
class DesktopAccount : public IAccount {
public:
    bool Available() const override { return false; }
    void SignIn(std::function<void(bool)> done) override;
    void OpenStorePage(const std::string& appId) override;
};

}  // namespace tov::desktop
