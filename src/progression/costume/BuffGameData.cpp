/*
 * Turns a costume's bonus columns into side-by-side lists: kinds and values are pushed together
 * and stay equal in length, while the unlock levels come from comma-separated text and may be more
 * or fewer.
 */
#include "progression/costume/BuffGameData.h"
#include <charconv>
#include "engine/core/Log.h"

namespace tov {

BuffGameData::BuffGameData(std::string_view buffLevelString, int32_t buff1, int32_t buff1Value, int32_t buff2,
                           int32_t buff2Value)
{
    for (auto [type, value] : {std::pair{buff1, buff1Value}, std::pair{buff2, buff2Value}})
        if (type != 0) {
            buffTypeList.push_back(type);
            buffValueList.push_back(value);
        }
    // A piece that is no number unlocks nothing rather than at level 0.
    while (!buffLevelString.empty()) {
        const size_t comma = buffLevelString.find(',');
        const std::string_view piece = buffLevelString.substr(0, comma);
        int32_t level = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), level);
        // The whole piece has to parse: "5, 10" keeps 5 and stops at " 10", since from_chars skips
        // no spaces, and the pieces after it are dropped too.
        if (error != std::errc{} || end != piece.data() + piece.size()) {
            Log::Error("the bonus levels \"{}\" hold a piece that is no whole number", buffLevelString);
            break;
        }
        buffLevelList.push_back(level);
        if (comma == std::string_view::npos)
            break;
        buffLevelString.remove_prefix(comma + 1);
    }
}

}  // namespace tov
