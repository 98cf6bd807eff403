#pragma once
#include <string>
#include "platform/Analytics.h"

namespace tov::desktop {

/// The desktop's analytics and attribution services: each event becomes one JSON line
/// {"service", "name", "params"} at the end of a log file in the data folder.
class JsonLinesAnalytics : public IAnalytics {
public:
    /// The log's place below the data folder.
    static constexpr const char* logPath = "Analytics/events.jsonl";

    explicit JsonLinesAnalytics(std::string dataFolder);
    bool Send(std::string_view service, std::string_view name,
              const std::vector<AnalyticsParam>& params) override;

private:
    std::string file;
};

}  // namespace tov::desktop
