#pragma once
#include <cstdint>
#include <boost/describe/class.hpp>

namespace tov {

/// What the player owns from the shop; for now only the ad removal.
struct ShopSaveData {
    bool adRemoveUser = false;  ///< the player holds the ad removal and never sees an ad
};
BOOST_DESCRIBE_STRUCT(ShopSaveData, (), (adRemoveUser))

/// How many ads the player has watched, over the whole save.
struct BMUserData {
    int32_t rewardAdViewCount = 0;  ///< rewarded ads that paid their reward
    int32_t interAdViewCount = 0;   ///< interstitial ads that closed
};
BOOST_DESCRIBE_STRUCT(BMUserData, (), (rewardAdViewCount, interAdViewCount))

/// The shop manager's save section.
struct BMSaveData {
    ShopSaveData shop;
    BMUserData bmUserData;
};
BOOST_DESCRIBE_STRUCT(BMSaveData, (), (shop, bmUserData))

}  // namespace tov
