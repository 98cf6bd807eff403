#pragma once
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// One area's pass: bought or not, and the claimed gifts of its seven stages on either track.
struct BattlePassData {
    static constexpr int stagesPerArea = 7;

    bool isPassPurchased = false;
    std::vector<bool> isNormalGiftReceivedDataList = std::vector<bool>(stagesPerArea, false);
    std::vector<bool> isPassGiftReceivedDataList = std::vector<bool>(stagesPerArea, false);
    bool isBonusRewardReceiveCompleted = false;
};
BOOST_DESCRIBE_STRUCT(BattlePassData, (),
                      (isPassPurchased, isNormalGiftReceivedDataList, isPassGiftReceivedDataList,
                       isBonusRewardReceiveCompleted))

/// The area pass's part of the save: entry i is area i + 1, grown on demand.
struct BattlePassSaveData {
    std::vector<BattlePassData> battlePassDataList;

    /// The record of an area (from 1), made with those of every area before it when missing.
    BattlePassData& GetBattlePassData(int areaIndex);
    bool IsPassPurchased(int areaIndex) { return GetBattlePassData(areaIndex).isPassPurchased; }
    /// One of the first `progress` gifts of the area's free (`normal`) or paid track is unclaimed.
    bool CanReceiveAnyGift(int areaIndex, int progress, bool normal);
    /// The world map's red dot: a reached free gift of any area so far is unclaimed, or a reached
    /// paid gift of an area whose pass was bought.
    bool CanReceiveAnyGift();
};
BOOST_DESCRIBE_STRUCT(BattlePassSaveData, (), (battlePassDataList))

}  // namespace tov
