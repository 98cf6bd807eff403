#pragma once
#include "world/map/StageJsonData.h"

namespace tov {

/// A seat record at (x, y) beside its table, of rank `index`, its guest standing on the seat itself.
inline SeatJson SeatAt(float x, float y, int index, bool chair = true)
{
    return {{x, y}, {0, 0}, index, chair, {"chair_1"}};
}

}  // namespace tov
