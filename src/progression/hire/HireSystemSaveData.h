#pragma once
#include <cstdint>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The timed hire's part of the save: its countdowns and the candidates on offer.
struct HireSystemSaveData {
    float remainHireTime = 0;
    float reaminExtendTime = 0;  ///< spelt as the stored files have it
    float remainHireCoolTime = 0;
    bool canExtend = false;
    int32_t myHireIdx = -1;  ///< the hired candidate; -1 none
    int32_t myHireCount = 0;
    std::vector<int32_t> poolIdx;
};
BOOST_DESCRIBE_STRUCT(HireSystemSaveData, (),
                      (remainHireTime, reaminExtendTime, remainHireCoolTime, canExtend, myHireIdx,
                       myHireCount, poolIdx))

}  // namespace tov
