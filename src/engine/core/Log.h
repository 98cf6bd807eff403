#pragma once
#include <string>
#include <vector>
#include <fmt/format.h>

namespace tov {

/// The game's log: lines at or above the chosen level go to standard error and, once a file is
/// opened, to that file too; error lines are also kept, so that the driver and the tests can see them.
/// An error line that comes again is printed only the first time; how often it came is printed once,
/// when the log is flushed (at the latest when the program ends).
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) { Write(Level::Debug, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) { Write(Level::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

    static void Write(Level level, std::string line);
    static const std::vector<std::string>& Errors();
    static void ClearErrors();
    /// Lines below this level are not printed (they are still counted as errors when errors).
    static void SetQuiet(bool quiet);
    /// Prints, once each, the error lines that came more than once since the last flush, with their
    /// counts, and forgets them.
    static void Flush();
    /// The lowest level written; informational lines and above unless a test build or the player
    /// asks for debug lines.
    static void SetLevel(Level lowest);
    static Level CurrentLevel();
    /// Writes every printed line to this file as well, from its start; false when it cannot be
    /// opened. An empty path closes the file.
    static bool WriteToFile(const std::string& path);
};

}  // namespace tov
