#pragma once
#include <cstdint>
#include <boost/describe/class.hpp>

namespace tov {

/// One owned costume in the save; the same costume id may be owned many times.
struct SaveCostumeData {
    int32_t Idx = 0;
    int32_t Level = 0;
    int32_t Exp = 0;
    int32_t Wear = 0;  ///< 0 nobody, 1 the master cat, n the staff cat of index n
};
BOOST_DESCRIBE_STRUCT(SaveCostumeData, (), (Idx, Level, Exp, Wear))

}  // namespace tov
