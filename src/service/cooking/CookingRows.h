#pragma once
#include <string>
#include <boost/describe/class.hpp>
#include "foundation/data/BigInt.h"

// The kitchen's design rows: the stages' menus, the dishes, the star grades and the first dish's low
// levels. Big amounts are decimal texts in the tables.

namespace tov {

/// One dish of one stage's menu: its place in the menu, its prices and how often guests ask for it.
struct CraftingTableData {
    int Idx = 0;
    int Area = 0;
    int Stage = 0;
    int Order = 0;  ///< 1 to the stage's `Food_Num`; the layout's table and the save slot `Order` - 1
    int Food = 0;   ///< the dish's "Food" row
    BigInt Open_Coin = 0;
    BigInt Sell_Coin = 0;     ///< one dish at level 1
    BigInt Upgrade_Coin = 0;  ///< the level-up from 1 to 2
    float Time = 0;           ///< seconds to cook one dish
    int Order_Probability = 0;
    int Car_Order_Num = 0;  ///< dishes a car orders on a drive-through stage
};
BOOST_DESCRIBE_STRUCT(CraftingTableData, (),
                      (Idx, Area, Stage, Order, Food, Open_Coin, Sell_Coin, Upgrade_Coin, Time,
                       Order_Probability, Car_Order_Num))

/// One dish: its name, its picture and how it is cooked.
struct FoodData {
    int Idx = 0;
    std::string Name;  ///< a "LocalKey" key
    std::string Icon;  ///< below "FoodIconFolder/"
    int CookingType = 0;  ///< the cooking effect (`CookingFXType`)
    std::string ToolType;  ///< the cooking tool's key
    int FoodType = 0;      ///< 1-based entry of the tool's cooking looks
};
BOOST_DESCRIBE_STRUCT(FoodData, (), (Idx, Name, Icon, CookingType, ToolType, FoodType))

/// A star grade, shared by every table: the level it is reached at, whether it opens a cooking spot,
/// and how many dishes of the table a guest orders while the table holds that many stars.
struct FoodGradeData {
    int Idx = 0;
    int Grade = 0;
    int Level = 0;
    int Open = 0;
    std::string Order_Num;  ///< weights of ordering 1, 2, 3 ... dishes, separated by commas
};
BOOST_DESCRIBE_STRUCT(FoodGradeData, (), (Idx, Grade, Level, Open, Order_Num))

/// The prices of an area's first dish at its low levels.
struct FirstFoodData {
    int Idx = 0;
    int Area = 0;
    int Food_Level = 0;
    BigInt Sell_Coin = 0;
    BigInt Upgrade_Coin = 0;
};
BOOST_DESCRIBE_STRUCT(FirstFoodData, (), (Idx, Area, Food_Level, Sell_Coin, Upgrade_Coin))

/// `CookingType` of a dish: the effect its spot plays while it cooks.
enum class CookingFXType { Ice = 0, Smoke = 1, Vegetable = 2 };
/// The effect template of each cooking kind, in `CookingFXType` order: a spot makes one of each.
inline constexpr const char* kCookingFxTemplates[] = {"templates/effects/fx/CookingFx_Ice",
    "templates/effects/fx/CookingFx_Smoke", "templates/effects/fx/CookingFx_Vegetable"};

}  // namespace tov
