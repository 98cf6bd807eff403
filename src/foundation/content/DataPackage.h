#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tov {

/// Reads the content server's data package: one JSON object whose members are table names and
/// whose values are the tables' lists of rows, as plain text or zipped as the one entry of an
/// archive. The package comes from outside, so it is checked whole before any of it is used.
class DataPackage {
public:
    using Tables = std::map<std::string, std::string>;

    /// The largest package, zipped or not, and the largest text a zipped one may unpack to.
    static constexpr size_t maxBytes = size_t(16) << 20;
    /// Rows are flat records; a deeper nesting than this is refused before anything is built.
    static constexpr size_t maxDepth = 32;

    /// Table name to table text; nothing, with the reason in `why`, when the bytes are too many,
    /// not one sound archive entry, not a JSON object, or a table is not a list of rows.
    static std::optional<Tables> Read(std::string_view bytes, std::string& why);

private:
    static bool IsZipped(std::string_view bytes);
    static std::optional<std::string> Unzip(std::string_view bytes, std::string& why);
    static std::optional<Tables> ReadTables(std::string_view text, std::string& why);
};

} // namespace tov
