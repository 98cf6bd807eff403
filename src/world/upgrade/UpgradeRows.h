#pragma once
#include <string>
#include <boost/describe/class.hpp>
#include "foundation/data/BigInt.h"

// The stage upgrades' design rows: each stage's ordered list of upgrades and the kinds' looks.

namespace tov {

/// What a stage upgrade does, as the "BarUpgrade" rows store it.
enum class PantrelType : int {
    Add_Staff = 1,         ///< more floor cats
    Add_Cheif = 2,         ///< more kitchen cats
    Guest = 3,             ///< more guests, some with new dining tables
    Cook_MakingTime = 4,   ///< one dish cooks faster
    Cook_SellCoin = 5,     ///< one dish sells dearer
    StaffMoving = 6,       ///< floor cats walk faster
    CheifMoving = 7,       ///< kitchen cats walk faster
    AllCook_SellCoin = 8,  ///< every dish sells dearer
    Add_Car = 9,           ///< more guests (cars on a drive-through) at once
};

/// One upgrade of one stage, bought once.
struct BarUpdateData {
    int Idx = 0;  ///< the feature-opening Define values name it; the staff cats' rows have -1
    int Area = 0;
    int Stage = 0;
    int Order = 0;  ///< 1, 2, 3 ... in the stage's list, without gaps: also its flag's slot + 1
    int Type = 0;   ///< a `PantrelType`
    /// Kind 3: the dining-table group to unlock (0: none); kinds 4 and 5: the dish's "Food" row.
    int Value1 = 0;
    /// Kinds 1, 2: cats; kinds 3, 9: guests; kinds 4, 5, 8: the multiplier.
    int Value2 = 0;
    BigInt Upgrade_Coin = 0;
    std::string Title;  ///< a "LocalKey" key
};
BOOST_DESCRIBE_STRUCT(BarUpdateData, (), (Idx, Area, Stage, Order, Type, Value1, Value2, Upgrade_Coin, Title))

/// One kind of upgrade: its description format ({0}, {1}) and its picture below "PantrelImageFolder/".
struct BarUpgradeTypeData {
    int Idx = 0;  ///< the kind
    std::string Desc;
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(BarUpgradeTypeData, (), (Idx, Desc, Icon))

}  // namespace tov
