#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Event.h"

namespace tov {

struct AnalyticsParam;
struct HttpResponse;

/// The one door to the analytics service: it starts the service, fetches the remote configuration
/// once, and sends every event with the player's id. Its state lasts for the whole process.
class SFirebaseSystem {
public:
    /// The service the events are recorded under.
    static constexpr std::string_view serviceName = "analytics";

    /// Starts the service and, once it is up, the remote-configuration fetch from the address of the
    /// setting "remoteConfig" (none: the defaults at once). Running it again
    /// repeats both; the flags already set stay set.
    static void Init();

    /// Sends one event whose parameters are keys and values in turn (key 1, value 1, key 2 ...).
    /// "Id" (the player's id) and "device" are added last. Refused events are logged, never thrown.
    static void EventLog(std::string_view eventName, const std::vector<std::string>& param);

    static bool Initialized() { return initialize; }
    /// True once the fetch has ended, whatever its outcome; never false again.
    static bool IsFetchCompleted() { return fetchCompleted; }
    /// Raised after a successful fetch.
    static inline Event<> OnFetchCompleted;

    /// How long the fetch may take before the defaults are kept.
    static inline double fetchTimeoutSeconds = 5;

    /// Forgets the set-up and the fetched values, as at the start of the process; for test programs.
    static void ResetForTests();

private:
    static void FetchRemoteConfig();
    static void ApplyRemoteConfig(const HttpResponse& response);
    static void WriteDebugEvent(std::string_view eventName, const std::vector<std::string>& param);

    static inline bool initialize = false;
    static inline bool fetchCompleted = false;
    // One list serves every event: filled, sent, then emptied.
    static std::vector<AnalyticsParam>& Parameters();
};

}  // namespace tov
