#pragma once
#include <cstdint>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The door-to-door sales' part of the save: the current offer, one entry a slot in each list.
struct VisitCatSystemSaveData {
    bool contentsOpen = false;
    float currentCatRemain = 0;  ///< seconds to the next renewal
    std::vector<int32_t> currentItemTypes;
    std::vector<int32_t> currentItemList;
    std::vector<bool> purchasedItems;
};
BOOST_DESCRIBE_STRUCT(VisitCatSystemSaveData, (),
                      (contentsOpen, currentCatRemain, currentItemTypes, currentItemList, purchasedItems))

}  // namespace tov
