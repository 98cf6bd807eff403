/*
 * Passes events to the platform's analytics under the attribution service name. Both log methods
 * first check isEventLogEnabled and, when it is off, write only a debug line.
 */
#include "services/analytics/AppsFlyerLogger.h"
#include <fmt/format.h>
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/data/Global.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"

namespace tov {
namespace {

void Send(std::string_view eventName, const std::vector<AnalyticsParam>& values)
{
    // A platform without analytics drops the event silently; a failed send is only logged.
    IAnalytics* analytics = Platform::Get().analytics;
    if (analytics && !analytics->Send(AppsFlyerLogger::serviceName, eventName, values))
        Log::Warning("attribution: the event {} could not be recorded", eventName);
}

}  // namespace

// Asking for the instance would make an idle one when the ad layer has not made its own yet.
bool AppsFlyerLogger::IsInit()
{
    const Scene* scene = Scene::Current();
    const auto* logger = scene ? scene->FindObjectOfType<AppsFlyerLogger>() : nullptr;
    return logger && logger->ready;
}

void AppsFlyerLogger::LogEvent(std::string_view eventName, const std::vector<std::string>& param)
{
    if (!Global::ProjectSettigData().isEventLogEnabled) {
        Log::Debug("테스트 모드에서는 어트리뷰션 이벤트를 기록하지 않습니다 : {}", eventName);
        return;
    }
    std::vector<AnalyticsParam> values;
    // Steps through whole pairs: "a", "1", "b" yields one value, a = 1. Writing i + 1 < size also
    // avoids the unsigned wrap of size - 1 on an empty list.
    for (size_t i = 0; i + 1 < param.size(); i += 2)
        values.push_back({param[i], param[i + 1]});
    Send(eventName, values);
    Log::Debug("attribution: {}", eventName);
}

void AppsFlyerLogger::LogPlayerFunnel(int level)
{
    // The level is padded to four digits, so step 7 ends in "_player_funnel_0007".
    const std::string name = fmt::format("s{}_player_funnel_{:04}", Global::LogVersion, level);
    if (!Global::ProjectSettigData().isEventLogEnabled) {
        Log::Debug("{}", name);
        return;
    }
    Send(name, {});
}

}  // namespace tov
