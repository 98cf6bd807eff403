/*
 * Starts analytics, fetches the remote configuration and sends events, using static state that the
 * whole class shares. Init marks the service ready and then sends the request; the answer arrives
 * in a callback, which copies the known keys into Predefined, marks the fetch as completed and
 * then raises the event. Failures and a missing address set the same completion flag without
 * raising the event. EventLog needs Init first when event logging is enabled; otherwise it only
 * writes to the debug log.
 */
#include "services/analytics/SFirebaseSystem.h"
#include <string>
#include <type_traits>
#include <nlohmann/json.hpp>
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "platform/Analytics.h"
#include "platform/Http.h"
#include "platform/Platform.h"
#include "services/analytics/Predefined.h"

namespace tov {
namespace {

// With the default timeout of 5 seconds, connecting may take 2.5 of them.
constexpr double kConnectTimeoutShare = 0.5;
// The configuration is a handful of flags and addresses.
constexpr JsonLimits kAnswerLimits{size_t(1) << 20, 16};
// Shortens only what the log shows; the stored value stays whole.
constexpr size_t kLoggedChars = 120;
// Answers to an older set-up (before a reset) change nothing.
int fetchGeneration = 0;

bool ReadFlag(const nlohmann::json& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    // Only the exact text "true" counts: "True", "1" and the number 1 all read as false.
    return value.is_string() && value.get<std::string>() == "true";
}

std::string ReadText(const nlohmann::json& value)
{
    // Asking a non-string for a string would throw, so other values are kept as their JSON text:
    // the number 12 becomes "12".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::vector<AnalyticsParam>& SFirebaseSystem::Parameters()
{
    // The header only forward-declares the element type, so the list lives here, built on first
    // use, and not as an inline member.
    static std::vector<AnalyticsParam> parameters;
    return parameters;
}

void SFirebaseSystem::ResetForTests()
{
    initialize = false;
    fetchCompleted = false;
    // A request sent under generation 0 still holds 0 after this makes it 1, so its late answer no
    // longer matches and cannot refill the fields cleared below.
    ++fetchGeneration;
    Parameters().clear();
    OnFetchCompleted.RemoveAllListeners();
    Predefined::CrossPromotion_IconOn = false;
    Predefined::CrossPromotion_IconUrl.clear();
    Predefined::CrossPromotion_PopupOn = false;
    Predefined::CrossPromotion_PopupImageUrl.clear();
    Predefined::CrossPromotion_StoreUrl.clear();
}

void SFirebaseSystem::Init()
{
    Log::Debug("analytics: set-up starts");
    // On the desktop the service is the event log; without one there is nothing to start.
    if (Platform::Get().analytics == nullptr) {
        Log::Error("analytics: dependency status unavailable (no event log)");
        // Nothing will ever be fetched: the defaults stand, so that start-up does not wait for ever.
        fetchCompleted = true;
        return;
    }
    Log::Debug("analytics: dependency status available");
    // Set before the fetch because events need the service but not the configuration: they can go
    // out while the request is still running.
    initialize = true;
    FetchRemoteConfig();
}

void SFirebaseSystem::FetchRemoteConfig()
{
    Log::Debug("remote config: defaults set (Test = false)");
    IHttp* http = Platform::Get().http;
    const std::string address = GameSettings::Get(GameSettings::remoteConfig);
    if (address.empty() || http == nullptr) {
        Log::Info("remote config: no address configured, the defaults stand");
        fetchCompleted = true;
        return;
    }
    HttpRequest request;
    request.url = address;
    request.maxBytes = kAnswerLimits.maxBytes;
    request.totalTimeout = fetchTimeoutSeconds;
    request.connectTimeout = fetchTimeoutSeconds * kConnectTimeoutShare;
    const int generation = fetchGeneration;
    http->Send(std::move(request), [generation](const HttpResponse& response) {
        if (generation == fetchGeneration)
            ApplyRemoteConfig(response);
    });
}

void SFirebaseSystem::ApplyRemoteConfig(const HttpResponse& response)
{
    if (!response.ok) {
        Log::Info("remote config: fetch failed ({}), the defaults stand", response.error);
        fetchCompleted = true;
        return;
    }
    const auto parsed = ReadJson<nlohmann::json>(response.body, kAnswerLimits);
    // An array or a bare number is valid JSON but has no keys to look up, so it ends the same way
    // as a parse failure.
    if (!parsed || !parsed.value->is_object()) {
        const std::string why = parsed ? std::string("is not an object") : parsed.error;
        Log::Info("remote config: failed: the answer {}", why);
        fetchCompleted = true;
        return;
    }
    const nlohmann::json& values = *parsed.value;
    // A key missing from the answer leaves its field as it was, and the log line then shows that
    // kept value.
    const auto read = [&values](const char* key, auto& field, auto reader) {
        if (const auto it = values.find(key); it != values.end())
            field = reader(*it);
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>)
            Log::Debug("remote config: {} = {}", key, TextExcerpt(field, kLoggedChars));
        else
            Log::Debug("remote config: {} = {}", key, field);
    };
    read("CrossPromotion_IconOn", Predefined::CrossPromotion_IconOn, ReadFlag);
    read("CrossPromotion_IconUrl", Predefined::CrossPromotion_IconUrl, ReadText);
    read("CrossPromotion_PopupOn", Predefined::CrossPromotion_PopupOn, ReadFlag);
    read("CrossPromotion_PopupImageUrl", Predefined::CrossPromotion_PopupImageUrl, ReadText);
    read("CrossPromotion_StoreUrl", Predefined::CrossPromotion_StoreUrl, ReadText);
    // Set before the event is raised, so a listener that asks IsFetchCompleted already gets true.
    fetchCompleted = true;
    OnFetchCompleted.Invoke();
}

void SFirebaseSystem::WriteDebugEvent(std::string_view eventName, const std::vector<std::string>& param)
{
    std::string text = fmt::format("로그 테스트 : {}\n", eventName);
    for (size_t i = 0; i + 1 < param.size(); i += 2)
        text += fmt::format("{} : {}\n", param[i], param[i + 1]);
    Log::Debug("{}", text);
}

void SFirebaseSystem::EventLog(std::string_view eventName, const std::vector<std::string>& param)
{
    // A key without its value is refused in both modes, so the debug text never shows half a pair.
    const bool oddCount = param.size() % 2 != 0;
    // This branch returns before the `initialize` check, so the debug text works without Init.
    if (!Global::ProjectSettigData().isEventLogEnabled) {
        if (oddCount)
            Log::Error("Param is Wrong !! Check Param");
        else
            WriteDebugEvent(eventName, param);
        return;
    }
    if (!initialize) {
        Log::Error("Not initialize");
        return;
    }
    if (oddCount) {
        Log::Error("Param is Wrong !! Check Param");
        return;
    }
    // The list outlives the call, so every path from here must reach the clear below, or the next
    // event would carry these pairs too. Four strings in `param` become two entries, and "Id" and
    // "device" make it four.
    auto& parameters = Parameters();
    for (size_t i = 0; i < param.size(); i += 2)
        parameters.push_back({param[i], param[i + 1]});
    parameters.push_back({"Id", DataManager::GetSaveData().userSaveData.UUID});
    parameters.push_back({"device", "google"});
    IAnalytics* analytics = Platform::Get().analytics;
    // A failed send is only logged; the event is not kept for another try.
    if (analytics && !analytics->Send(serviceName, eventName, parameters))
        Log::Warning("analytics: the event {} could not be recorded", eventName);
    parameters.clear();
    Log::Debug("analytics: {}", eventName);
}

}  // namespace tov
