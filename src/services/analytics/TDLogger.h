#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tov {

/// The hook of a second analytics service that this game never starts: callers report to it beside
/// the main service, and it does nothing.
class TDLogger {
public:
    static void LogTDEvent(std::string_view eventName, const std::vector<std::string>& param = {}) {}
};

}  // namespace tov
