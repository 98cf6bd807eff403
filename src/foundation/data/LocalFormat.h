#pragma once
#include <string>
#include <string_view>
#include <fmt/format.h>
#include "engine/core/Log.h"

namespace tov {

/// Fills a text of the game's texts ("Lv {0}/{1}") with its values. The texts are data: one that
/// its values do not fit is shown as it stands, with an error, rather than ending the game.
template <class... Args>
std::string LocalFormat(std::string_view format, const Args&... args)
{
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error& e) {
        Log::Error("the text \"{}\" does not take its values: {}", format, e.what());
        return std::string(format);
    }
}

}  // namespace tov
