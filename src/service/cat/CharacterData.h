#pragma once
#include <cstdint>
#include <string>
#include <boost/describe/class.hpp>

namespace tov {

/// One row of "Character": a cat's id and the file name of its picture.
struct CharacterData {
    int16_t Idx = 0;
    int16_t Id = 0;
    int16_t Type = 0;
    std::string Icon;
};
BOOST_DESCRIBE_STRUCT(CharacterData, (), (Idx, Id, Type, Icon))

}  // namespace tov
