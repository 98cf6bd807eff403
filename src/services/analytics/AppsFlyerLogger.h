#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// Sends named events and tutorial funnel steps to the attribution service. The ad layer makes it
/// when it is ready; the start-up waits for that.
class AppsFlyerLogger : public MonoSingleton<AppsFlyerLogger> {
public:
    /// The service the events are recorded under.
    static constexpr std::string_view serviceName = "attribution";

    /// True once the ad layer has set the attribution service up in this scene.
    static bool IsInit();
    /// Sets the service up; the ad layer calls it once it is ready.
    void Init() { ready = true; }

    /// Sends an event whose values are keys and values in turn; a last key without a value is left out.
    void LogEvent(std::string_view eventName, const std::vector<std::string>& param = {});
    /// Sends the funnel step as an event of its own, named after the step.
    void LogPlayerFunnel(int level);

private:
    bool ready = false;
};

}  // namespace tov
