#pragma once
#include <string_view>

namespace tov {

/// The names the game asks for ads under, one per button or moment that offers one.
struct AdPlacement {
    // Rewarded.
    static constexpr std::string_view CraftTableOpen = "CraftTableOpen";
    static constexpr std::string_view ShopGachaBox = "ShopGachaBox";
    static constexpr std::string_view DoorToDoorSales = "Door-to-doorSales";
    static constexpr std::string_view DoubleCoin = "DoubleCoin";
    static constexpr std::string_view CoinGet = "CoinGet";
    static constexpr std::string_view GemGet = "GemGet";
    static constexpr std::string_view OperateUpgrade = "OperateUpgrade";
    static constexpr std::string_view ManagerReHire = "managerReHire";
    static constexpr std::string_view OfflineReward = "OfflineReward";
    // Interstitial.
    static constexpr std::string_view NextLevel = "NextLevel";
};

}  // namespace tov
