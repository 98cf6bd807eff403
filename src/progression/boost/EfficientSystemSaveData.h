#pragma once
#include <cstdint>
#include <boost/describe/class.hpp>

namespace tov {

/// The timed boosts' part of the save; every time is in seconds.
struct EfficientSystemSaveData {
    int32_t speedItemUseCount = 0;
    float speedBuffTime = 0;
    float speedBuffCooltime = 0;
    float boosterTime = 0;
    float bigBoosterTime = 0;
    int32_t timeWarpAmount = 0;
    int32_t publicityIdx = -1;  ///< the promoted dish; -1 none
    float publicityRemainTime = 0;
    float publicityCooltime = 0;
};
BOOST_DESCRIBE_STRUCT(EfficientSystemSaveData, (),
                      (speedItemUseCount, speedBuffTime, speedBuffCooltime, boosterTime, bigBoosterTime,
                       timeWarpAmount, publicityIdx, publicityRemainTime, publicityCooltime))

}  // namespace tov
