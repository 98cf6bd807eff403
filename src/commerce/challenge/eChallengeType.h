#pragma once

namespace tov {

/// The kinds of mission of the weekend challenge.
enum class eChallengeType {
    Attendance = 1,
    Playing = 2,
    FreeEmployment = 3,
    Order = 4,
    GachaOpen = 5,
    Tip = 6,
    CraftingLevelUp = 7,
    Pantrel = 8,
    RewardVideo = 9,
    CostumeUpgrade = 10,
    StageClear = 11,
    AreaClear = 12,
    InviteFriend = 13,
};

}  // namespace tov
