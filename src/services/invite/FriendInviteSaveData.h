#pragma once
#include <cstdint>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// The invitations' part of the save: the counts and the rewards claimed.
struct FriendInviteSaveData {
    int32_t totalInviteCount = 0;
    int32_t todayInviteCount = 0;  ///< cleared on the first start of a new day
    int32_t repeatInviteRewardCount = 0;
    std::vector<bool> gainedInviteReward;
    std::vector<bool> gainedInviteRepeatReward;
};
BOOST_DESCRIBE_STRUCT(FriendInviteSaveData, (),
                      (totalInviteCount, todayInviteCount, repeatInviteRewardCount, gainedInviteReward,
                       gainedInviteRepeatReward))

}  // namespace tov
