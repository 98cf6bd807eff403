/*
 * Answers a sign-in with false before SignIn even returns, and turns a request for a store page
 * into a log line and nothing more.
 */
#include "desktop/DesktopAccount.h"
#include "engine/core/Log.h"

namespace tov::desktop {

void DesktopAccount::SignIn(std::function<void(bool)> done)
{
    Log::Info("account: this computer has no game account to sign in to");
    if (done)
        done(false);
}

void DesktopAccount::OpenStorePage(const std::string& appId)
{
    Log::Info("account: this computer has no app store; the page of {} stays closed", appId);
}

}  // namespace tov::desktop
