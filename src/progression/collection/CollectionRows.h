#pragma once
#include <cstdint>
#include <string>
#include <boost/describe/class.hpp>

// The rows of the collection's two tables.

namespace tov {

/// One row of "Collection": an entry's texts and picture.
struct Collection {
    int32_t Idx = 0;
    std::string Name;
    std::string Icon;
    std::string Desc;
    std::string Desc_Num;  ///< text key of the format that shows the value ({0})
};
BOOST_DESCRIBE_STRUCT(Collection, (), (Idx, Name, Icon, Desc, Desc_Num))

/// One row of "CollectionBuff": an entry's value at one level and the gems of its next step.
struct CollectionBuff {
    int32_t Idx = 0;
    int32_t Collection = 0;
    int32_t Level = 0;
    double Buff = 0;
    int32_t Upgrade_Gem = 0;
};
BOOST_DESCRIBE_STRUCT(CollectionBuff, (), (Idx, Collection, Level, Buff, Upgrade_Gem))

}  // namespace tov
