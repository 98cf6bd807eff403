#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include "platform/Geometry.h"

namespace tov {

/// How the game is started: from the command line, or set by the driver and the tests.
struct AppOptions {
    std::string dataDir;                ///< empty: the desktop's own data folder for the game
    IntSize size{540, 960};             ///< the window's size in pixels
    std::string locale;                 ///< replaces the desktop's language when not empty
    std::optional<double> now;          ///< a virtual clock starting here (seconds since 1970 UTC)
    uint64_t seed = 0;
    std::string assetDir;               ///< empty: the assets beside the binary
    bool vsync = true;
    bool offline = false;               ///< the device reports no network
    bool verbose = false;               ///< debug lines in the log, as a test build writes them
    /// The player's own game: it needs a real display for its window and keeps its log in the data
    /// folder. The driver and the tests run without either.
    bool player = false;

    /// The instants the game's clock can stand for, in seconds since 1970 UTC: the years 1 to 9999,
    /// which the save's dates can hold.
    static constexpr double earliestInstant = -62135596800.0;
    static constexpr double latestInstant = 253402300799.0;

    /// Reads --data-dir, --size WxH, --locale, --now (seconds or YYYY-MM-DDTHH:MM:SSZ), --seed and
    /// --verbose.
    /// False, with the reason in `error`, for anything it does not understand.
    static bool Parse(int argc, const char* const* argv, AppOptions& out, std::string& error);
    static std::optional<IntSize> ParseSize(const std::string& text);
    /// An instant within the clock's range; nothing for one out of it, not finite, or not a number.
    static std::optional<double> ParseInstant(const std::string& text);
    /// The whole text as a finite number from `min` to `max`; nothing otherwise.
    static std::optional<double> ParseNumber(const std::string& text, double min, double max);
    /// The whole text as an unsigned 64-bit number, without sign; nothing otherwise.
    static std::optional<uint64_t> ParseSeed(const std::string& text);
};

}  // namespace tov
