#pragma once
#include <cstdint>
#include <string>
#include <boost/describe/class.hpp>

namespace tov {

/// One row of the table "Tutorial": a step's box text, the step after its tap (0 ends the chain)
/// and how its tap works (1 on the hole, pressing the button; 2 anywhere; 3 on the hole only).
struct TutorialData {
    int16_t Idx = 0;
    std::string Desc;
    int16_t Next = 0;
    int16_t Touch_Type = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialData, (), (Idx, Desc, Next, Touch_Type))

}  // namespace tov
