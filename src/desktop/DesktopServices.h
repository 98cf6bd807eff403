#pragma once
#include <memory>
#include <string>
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace tov::desktop {

/// The desktop's services, made by the app at start-up.
std::unique_ptr<IAudio> CreateAudio();
/// The persistent data folder: `root`, or the user's own data folder for the game when empty.
std::unique_ptr<IFiles> CreateFiles(const std::string& root);
std::unique_ptr<IHttp> CreateHttp();
/// `localeOverride` ("de", "zh-TW") replaces the desktop's own language when not empty.
/// With `offline` it reports no network.
std::unique_ptr<IDevice> CreateDevice(const std::string& localeOverride, bool offline = false);
std::unique_ptr<IClock> CreateRealClock();

/// A clock that starts at a given instant and moves only when told: the driver's.
class VirtualClock : public IClock {
public:
    explicit VirtualClock(double startUtc) : now(startUtc) {}
    double NowUtc() const override { return now; }
    int64_t UtcOffsetAt(double utcSeconds) const override;
    void Advance(double seconds) { now += seconds; }

private:
    double now;
};

}  // namespace tov::desktop
