#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace tov {

/// The kind of number a Define value is read as.
enum class DefineKind { Int32, Int64, Float32, Float64 };

/// What a gate value names, so that the content check can see that it exists.
enum class DefineGate {
    None,
    AreaOneStage,  ///< a stage number of area 1
    StageRow,      ///< the `Idx` of a "Stage" row
    UpgradeRow,    ///< the `Idx` of a "BarUpgrade" row whose purchase opens a feature
};

/// One design constant the game reads from "Define": its key, the narrowest kind any reader asks
/// for, and the values that make sense.
struct DefineKey {
    std::string_view key;
    DefineKind kind;
    double min;
    double max;
    DefineGate gate = DefineGate::None;
};

namespace define_limits {
inline constexpr double none = std::numeric_limits<double>::max();
inline constexpr double int32Max = std::numeric_limits<int32_t>::max();
}  // namespace define_limits

/// Every Define key the code asks for. `Global` reads them and the start-up content check checks
/// them from this one list: a key read anywhere must be listed here (a test looks through the
/// sources for it), and the check then makes sure the table has it, of its kind and in its range.
inline constexpr auto defineKeys = [] {
    using K = DefineKind;
    using G = DefineGate;
    using namespace define_limits;
    return std::array{
        DefineKey{"AD_BOOSTER_COIN_RATE", K::Float32, 1, none},
        DefineKey{"AD_BOOSTER_TIME", K::Float32, 0, none},
        DefineKey{"AD_REWARD_COIN_RATE", K::Int64, 0, none},
        DefineKey{"AD_REWARD_COOLTIME", K::Float32, 0, none},
        DefineKey{"AD_REWARD_GEM_VALUE", K::Int32, 0, int32Max},
        DefineKey{"AD_REWARD_TIME", K::Float32, 0, none},
        DefineKey{"AREA_PASS_OPEN", K::Int32, 1, int32Max, G::AreaOneStage},
        DefineKey{"ATTENDANCE_OPEN", K::Int32, 1, int32Max, G::UpgradeRow},
        DefineKey{"BIG_TIP_COIN_RATE", K::Int32, 0, int32Max},
        DefineKey{"CHALLENGE_OPEN", K::Int32, 1, int32Max, G::StageRow},
        DefineKey{"COLLECTION_OPEN", K::Int32, 1, int32Max, G::UpgradeRow},
        DefineKey{"COSTUME_OPEN", K::Int32, 1, int32Max, G::AreaOneStage},
        DefineKey{"DOOR_TO_DOOR_OPEN", K::Int32, 1, int32Max, G::StageRow},
        DefineKey{"DOOR_TO_DOOR_TIME", K::Int32, 0, int32Max},
        DefineKey{"FIRST_STAFF_OPEN", K::Int32, 1, int32Max, G::UpgradeRow},
        DefineKey{"FREE_SHOES_NUM", K::Int32, 1, int32Max},
        DefineKey{"FRIEND_INVITE_OPEN", K::Int32, 1, int32Max, G::UpgradeRow},
        DefineKey{"GEM_REDUCE_TIME", K::Float64, 0, none},
        DefineKey{"HIGH_BOX_REWARD_GRADE", K::Int32, 1, 5},
        DefineKey{"HIGH_BOX_REWARD_NUM", K::Int32, 1, int32Max},
        DefineKey{"INSTANTLY_UPGRADE_OPEN", K::Int32, 1, int32Max, G::StageRow},
        DefineKey{"OFFLINE_MAX_TIME", K::Float32, 0, none},
        DefineKey{"OFFLINE_RATE", K::Float64, 0, none},
        DefineKey{"OPERATION_OPEN", K::Int32, 1, int32Max, G::UpgradeRow},
        DefineKey{"PERFECT_FOOD_RATE", K::Int32, 0, int32Max},
        DefineKey{"PROMOTION_COOLTIME", K::Float32, 0, none},
        DefineKey{"PROMOTION_MENU_RATE", K::Float32, 0, 100},
        DefineKey{"PROMOTION_OPEN", K::Int32, 1, int32Max, G::UpgradeRow},
        DefineKey{"PROMOTION_TIME", K::Float32, 0, none},
        DefineKey{"RELAY_AD_REWARD_OPEN", K::Int32, 1, int32Max, G::StageRow},
        DefineKey{"REVIEW_POPUP_OPEN", K::Int32, 1, int32Max, G::UpgradeRow},
        DefineKey{"SECOND_STAFF_OPEN", K::Int32, 1, int32Max, G::AreaOneStage},
        DefineKey{"SHOP_OPEN", K::Int32, 1, int32Max, G::AreaOneStage},
        DefineKey{"STAFF_HIRE_COOLTIME", K::Int32, 0, int32Max},
        DefineKey{"STAFF_HIRE_OPEN", K::Int32, 1, int32Max, G::UpgradeRow},
        DefineKey{"STAFF_HIRE_TIME", K::Int32, 0, int32Max},
        DefineKey{"START_COIN", K::Int32, 1, int32Max},
        DefineKey{"TABLE_OPEN_GEM_NUM", K::Int32, 0, int32Max},
        DefineKey{"TABLE_OPEN_GEM_OPEN", K::Int32, 1, int32Max, G::AreaOneStage},
        DefineKey{"TABLE_OPEN_GEM_TIME", K::Float32, 0, none},
        DefineKey{"TIME_WARP_GEM_VALUE", K::Int32, 0, int32Max},
        DefineKey{"TIP_COIN_RATE", K::Int32, 0, int32Max},
        DefineKey{"TIP_START_STAGE", K::Int32, 1, int32Max, G::AreaOneStage},
        DefineKey{"TOKEN_1_GEM_VALUE", K::Int32, 0, int32Max},
        DefineKey{"TOKEN_2_GEM_VALUE", K::Int32, 0, int32Max},
        DefineKey{"WING_SHOES_COOLTIME", K::Float32, 0, none},
    };
}();

/// The listed key of that name, or none.
constexpr const DefineKey* FindDefineKey(std::string_view key)
{
    for (const DefineKey& listed : defineKeys)
        if (listed.key == key)
            return &listed;
    return nullptr;
}

}  // namespace tov
