#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

namespace tov {

/// One entry of the content server's patch list; entry 1 is the data package.
struct PatchData {
    int32_t Idx = 0;
    uint32_t Version = 0; ///< the package's version, which is also its version in the cache
    std::string Path; ///< the package's file name in the server's data folder
};
BOOST_DESCRIBE_STRUCT(PatchData, (), (Idx, Version, Path))

/// The app version the content server publishes.
struct GameInfoData {
    std::string Build_Version; ///< dot-separated numbers
};
BOOST_DESCRIBE_STRUCT(GameInfoData, (), (Build_Version))

} // namespace tov
