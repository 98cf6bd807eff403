#pragma once
#include <cstdint>

namespace tov {

/// The tutorial steps that game code starts or asks about by name.
struct TutorialIDGroup {
    static constexpr int16_t CookingTableUpgrade = 4;
    static constexpr int16_t Stage1UpgradeUI = 8;
    static constexpr int16_t AlbaBox = 10;
    static constexpr int16_t BoosterUI = 16;
    static constexpr int16_t CollectionBtn = 17;
    static constexpr int16_t Tip = 20;
    /// The lobby offer paid on area 1 stage 3; the main screen reports its funnel step.
    static constexpr int16_t LobbyAdReward = 24;
    static constexpr int16_t ShopBtn = 25;
    static constexpr int16_t FirstCostumeBtn = 30;
    static constexpr int16_t StaffObj = 32;
    static constexpr int16_t VisitCatObj = 38;
    static constexpr int16_t VisitCatGemAd = 39;
    static constexpr int16_t Attendance = 46;
    static constexpr int16_t WorldPass = 47;
};

}  // namespace tov
