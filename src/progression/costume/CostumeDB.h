#pragma once
#include <cstdint>
#include <string>
#include <boost/describe/class.hpp>

// The rows of the costume tables. Bonus values are whole percents.

namespace tov::CostumeDB {

/// One row of "Costume": a costume's grade, kind, two special bonuses, texts and skin.
struct CostumeData {
    int32_t Idx = 0;
    int32_t Grade = 0;
    int32_t Type = 0;
    int32_t Buff1 = 0;
    int32_t Buff1_Value = 0;
    int32_t Buff2 = 0;
    int32_t Buff2_Value = 0;
    std::string Name;
    std::string Icon;
    std::string Resource;
    int32_t Gem_Price = 0;
    int32_t Price_Gem = 0;
    int32_t Price_Cash_Id = 0;
};
BOOST_DESCRIBE_STRUCT(CostumeData, (), (Idx, Grade, Type, Buff1, Buff1_Value, Buff2, Buff2_Value, Name, Icon,
                                        Resource, Gem_Price, Price_Gem, Price_Cash_Id))

/// One row of "CostumeGrade": the top level of a grade and the levels its bonuses unlock at
/// ("5,10": the first bonus from level 5, the second from 10).
struct CostumeGradeData {
    int32_t Idx = 0;
    int32_t Grade = 0;
    int32_t Max_Level = 0;
    std::string Buff_Level;
    std::string Name;
    int32_t Gem_Price = 0;
};
BOOST_DESCRIBE_STRUCT(CostumeGradeData, (), (Idx, Grade, Max_Level, Buff_Level, Name, Gem_Price))

/// One row of "CostumeLevel": what a costume of a grade needs, gives and earns at one level.
struct CostumeLevelData {
    int32_t Idx = 0;
    int32_t Grade = 0;
    int32_t Level = 0;
    int32_t Need_Exp = 0;
    int32_t Give_Exp = 0;
    int32_t Profit_Add = 0;
};
BOOST_DESCRIBE_STRUCT(CostumeLevelData, (), (Idx, Grade, Level, Need_Exp, Give_Exp, Profit_Add))

/// One row of "BuffType": the text that describes a bonus kind.
struct BuffTypeData {
    int32_t Idx = 0;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(BuffTypeData, (), (Idx, Desc))

}  // namespace tov::CostumeDB
