#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The player's own cat as the save keeps it.
struct MasterData {
    std::string myCatName;
};
BOOST_DESCRIBE_STRUCT(MasterData, (), (myCatName))

/// One owned staff cat: the role the player gave it and the area it joined in the current stage.
struct StaffData {
    /// Stored as its number.
    enum class StaffType : int32_t { None = 0, Sorting = 1, PartTime = 2, Chef = 3 };

    StaffType currentType = StaffType::Sorting;
    StaffType enterType = StaffType::None;
    int32_t staffIndex = 0;  ///< 2 and up; also the costume wear slot
};
BOOST_DESCRIBE_STRUCT(StaffData, (), (currentType, enterType, staffIndex))

/// The cats' part of the save: the master cat and the owned staff cats.
struct CatSaveData {
    MasterData masterData;
    std::vector<StaffData> staffList;    ///< sorted by staff index
    std::vector<int32_t> staffIdxList;  ///< the owned staff indices, parallel to the staff list
};
BOOST_DESCRIBE_STRUCT(CatSaveData, (), (masterData, staffList, staffIdxList))

}  // namespace tov
