#pragma once
// An analytics service for tests that keeps each event as one line, "name key=value ...", so that
// whole events compare at once.
#include <string>
#include <string_view>
#include <variant>
#include <vector>
#include "platform/Analytics.h"

namespace tov {

struct RecordingAnalytics : IAnalytics {
    std::vector<std::string> lines;
    bool Send(std::string_view, std::string_view name, const std::vector<AnalyticsParam>& params) override
    {
        std::string line(name);
        for (const AnalyticsParam& p : params)
            line += " " + p.name + "=" + std::get<std::string>(p.value);
        lines.push_back(line);
        return true;
    }
};

}  // namespace tov
