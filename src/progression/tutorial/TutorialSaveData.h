#pragma once
#include <cstdint>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The tutorial's save section; for now only the funnel steps already reported, so that each one is
/// reported once per player.
struct TutorialSaveData {
    std::vector<int16_t> loggedFunnelList;
};
BOOST_DESCRIBE_STRUCT(TutorialSaveData, (), (loggedFunnelList))

}  // namespace tov
