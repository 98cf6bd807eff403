#pragma once
#include <cstdint>

namespace tov {

/// Reports each tutorial funnel step once per player, to analytics and to attribution.
class FunnelLogger {
public:
    /// Does nothing for a step already reported in this save; otherwise remembers it at once,
    /// whether or not the events get through, and sends them.
    static void LogPlayerFunnel(int16_t id);
};

}  // namespace tov
