#pragma once
#include <cstdint>

namespace tov {

/// The ids of the screen elements that open with progress; each is the id of one `ContentsButton`.
struct ContentsIDGroup {
    static constexpr int16_t PantrelUpgrade = 1;
    static constexpr int16_t ExpandBtn = 2;
    static constexpr int16_t BoosterAdUI = 3;
    static constexpr int16_t Collection = 4;
    static constexpr int16_t LobbyAdUI = 5;
    static constexpr int16_t AddGemShopBtn = 6;
    static constexpr int16_t ShopBtn = 7;
    static constexpr int16_t Costume = 8;
    static constexpr int16_t StaffBtn = 9;
    static constexpr int16_t BottomUI = 15;
    static constexpr int16_t StageGaugeUI = 16;
    static constexpr int16_t StaffUI = 20;
    static constexpr int16_t Efficient = 25;
    static constexpr int16_t Promotion = 30;
    static constexpr int16_t Invite = 40;
    static constexpr int16_t Attendance = 41;
    static constexpr int16_t WorldPass = 42;
};

}  // namespace tov
