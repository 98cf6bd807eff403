#pragma once
#include <cstdint>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The level reached by one collection entry.
struct CollectionSaveData {
    int32_t Idx = 0;
    int32_t Level = 0;

    CollectionSaveData() = default;
    CollectionSaveData(int32_t idx, int32_t level) : Idx(idx), Level(level) {}
};
BOOST_DESCRIBE_STRUCT(CollectionSaveData, (), (Idx, Level))

/// The collection's part of the save.
struct CollectionSystemSaveData {
    std::vector<CollectionSaveData> collectionSaveDataList;
};
BOOST_DESCRIBE_STRUCT(CollectionSystemSaveData, (), (collectionSaveDataList))

}  // namespace tov
