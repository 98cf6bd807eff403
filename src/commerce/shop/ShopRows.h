#pragma once
#include <cstdint>
#include <string>
#include <boost/describe/class.hpp>

// The rows of the shop's tables.

namespace tov {

/// One row of "Shop": a product, with its reward entries as two comma-separated lists of the same
/// length (codes and amounts).
struct ShopData {
    int32_t Idx = 0;
    int32_t Shop_Type = 0;
    std::string Product_Name;
    std::string Local_Key;
    std::string Image;
    std::string Iap_ID;
    int32_t Limit = 0;
    int32_t sale = 0;
    std::string Item_Ids;
    std::string Item_Amounts;
};
BOOST_DESCRIBE_STRUCT(ShopData, (),
    (Idx, Shop_Type, Product_Name, Local_Key, Image, Iap_ID, Limit, sale, Item_Ids, Item_Amounts))

/// One row of "Item": a reward code's texts and icon, and a number whose meaning is the item's
/// (the boosts keep their minutes in it).
struct ItemData {
    int32_t Idx = 0;
    int32_t Type = 0;
    int32_t Type_Value = 0;
    std::string Name;
    std::string Desc;
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (Idx, Type, Type_Value, Name, Desc, Icon))

/// One row of "ItemType": the text key that describes a kind of item.
struct ItemTypeData {
    int32_t Idx = 0;
    int32_t Type_Value = 0;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(ItemTypeData, (), (Idx, Type_Value, Desc))

/// One row of "PiggyBank": a level of the piggy bank, the range of gems it holds at that level
/// (both ends included) and the text that tells the player about it. The last row is the full bank,
/// sold under its `Iap_Id`.
struct PiggyBankData {
    int32_t Level = 0;
    std::string Iap_Id;
    int32_t Min_Gem = 0;
    int32_t Max_Gem = 0;
    std::string Pig_State;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(PiggyBankData, (), (Level, Iap_Id, Min_Gem, Max_Gem, Pig_State, Desc))

}  // namespace tov
