#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace tov {

/// The special bonuses of one costume, side by side: the level each unlocks at, its kind and its
/// value in percent.
struct BuffGameData {
    std::vector<int32_t> buffLevelList;
    std::vector<int32_t> buffTypeList;
    std::vector<int32_t> buffValueList;

    BuffGameData() = default;
    /// A bonus of kind 0 is none and takes no place, so a second bonus alone unlocks at the first
    /// level of the list.
    BuffGameData(std::string_view buffLevelString, int32_t buff1, int32_t buff1Value, int32_t buff2,
                 int32_t buff2Value);
};

}  // namespace tov
