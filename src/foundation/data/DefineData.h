#pragma once
#include <cstdint>
#include <string>
#include <boost/describe/class.hpp>

namespace tov {

/// One design constant of the table "Define": a key and its value in decimal form.
struct DefineData {
    int32_t idx = 0;
    std::string Key;
    std::string Value;
};
BOOST_DESCRIBE_STRUCT(DefineData, (), (idx, Key, Value))

}  // namespace tov
