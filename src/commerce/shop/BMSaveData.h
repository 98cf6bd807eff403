#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <boost/describe/class.hpp>

namespace tov {

/// How many ads the player watched.
struct BMUserData {
    int32_t rewardAdViewCount = 0;
    int32_t interAdViewCount = 0;
};
BOOST_DESCRIBE_STRUCT(BMUserData, (), (rewardAdViewCount, interAdViewCount))

/// Gem packs bought: an id and its count at the same place in each list.
struct ShopGemSaveData {
    std::vector<std::string> ids;
    std::vector<int32_t> buyCounts;
};
BOOST_DESCRIBE_STRUCT(ShopGemSaveData, (), (ids, buyCounts))

/// Packages bought and offered by themselves: a name and its counts at the same place in each list.
struct ShopPackageSaveData {
    std::vector<std::string> ids;
    std::vector<int32_t> buycounts;  ///< spelt as the stored files have it
    std::vector<int32_t> autoShowCounts;
};
BOOST_DESCRIBE_STRUCT(ShopPackageSaveData, (), (ids, buycounts, autoShowCounts))

/// What every gacha box keeps: how often it was opened and the tickets held.
struct GachaBoxSaveData {
    int32_t openCount = 0;
    int32_t holdCount = 0;
};
BOOST_DESCRIBE_STRUCT(GachaBoxSaveData, (), (openCount, holdCount))

/// The basic box, which is also given for ads a few times a day.
struct BasicGachaSaveData : GachaBoxSaveData {
    int32_t todayViewCount = 0;
    float remainTimeToView = 0;  ///< seconds
    std::string viewData;        ///< save-time string of the last ad box or daily reset

    /// The daily view data starts at the moment the record is made.
    BasicGachaSaveData();
};
BOOST_DESCRIBE_STRUCT(BasicGachaSaveData, (GachaBoxSaveData), (todayViewCount, remainTimeToView, viewData))

/// The special box, bought with gems.
struct SpecialGachaSaveData : GachaBoxSaveData {};
BOOST_DESCRIBE_STRUCT(SpecialGachaSaveData, (GachaBoxSaveData), ())

/// The luxury box, which also counts its openings toward a sure pick.
struct LuxuryGachaSaveData : GachaBoxSaveData {
    int32_t currentOpenCount = 0;
};
BOOST_DESCRIBE_STRUCT(LuxuryGachaSaveData, (GachaBoxSaveData), (currentOpenCount))

/// The shop's purchases, boxes and the two lasting rewards.
struct ShopSaveData {
    ShopGemSaveData gemData;
    ShopPackageSaveData packageData;
    BasicGachaSaveData basicBoxSaveData;
    SpecialGachaSaveData specialBoxSaveData;
    LuxuryGachaSaveData luxuryBoxSaveData;
    bool adRemoveUser = false;
    bool doubleCoinUser = false;
};
BOOST_DESCRIBE_STRUCT(ShopSaveData, (),
                      (gemData, packageData, basicBoxSaveData, specialBoxSaveData, luxuryBoxSaveData,
                       adRemoveUser, doubleCoinUser))

/// The gems saved up in the piggy bank.
struct PiggyBankSaveData {
    int32_t gem = 0;
    int32_t open = 0;  ///< how often the full piggy bank was bought
};
BOOST_DESCRIBE_STRUCT(PiggyBankSaveData, (), (gem, open))

/// The shop manager's part of the save.
struct BMSaveData {
    BMUserData bmUserData;
    ShopSaveData shop;
    PiggyBankSaveData piggyBank;
};
BOOST_DESCRIBE_STRUCT(BMSaveData, (), (bmUserData, shop, piggyBank))

}  // namespace tov
