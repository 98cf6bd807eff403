#pragma once
#include <boost/describe/class.hpp>

namespace tov {

/// The ad offers' part of the save: what is left of the ad booster.
struct AdvertisingSystemSaveData {
    float boosterTime = 0;  ///< seconds
};
BOOST_DESCRIBE_STRUCT(AdvertisingSystemSaveData, (), (boosterTime))

}  // namespace tov
