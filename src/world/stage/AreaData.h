#pragma once
#include <boost/describe.hpp>
#include <string>

namespace tov {

/// One row of the "Area" table: row i (from 0) describes area number i + 1.
struct AreaData {
    int Idx = 0;
    std::string Name;        ///< the "LocalKey" key of the area's name
    std::string Icon;        ///< picture name
    std::string Background;  ///< picture name
};
BOOST_DESCRIBE_STRUCT(AreaData, (), (Idx, Name, Icon, Background))

/// An area ready for display: its row with the pictures' full names.
struct AreaGameData {
    int Idx = 0;
    std::string Name;
    std::string Icon;
    std::string Background;
};

}  // namespace tov
