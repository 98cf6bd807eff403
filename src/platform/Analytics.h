#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tov {

/// One named value of an event: a text, or a number for the few events that carry amounts.
struct AnalyticsParam {
    std::string name;
    std::variant<std::string, double> value;
};

/// Where the game's analytics and attribution events go.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    /// Records one event of a service ("analytics", "attribution"); false when it could not.
    virtual bool Send(std::string_view service, std::string_view name,
                      const std::vector<AnalyticsParam>& params) = 0;
};

}  // namespace tov
