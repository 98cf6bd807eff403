#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// Keeps the table texts that came in the data package and turns any table into a list of rows,
/// falling back to the packaged copy of the table. The row lists are made by `DataTableLoad.h`,
/// which the source files that read tables include.
class DataTableManager : public MonoSingleton<DataTableManager> {
public:
    /// Reads a packaged text resource by name ("JsonDataFolder/Stage"); nothing when there is none.
    using TextSource = std::function<std::optional<std::string>(std::string_view name)>;

    /// Table name to table text (a JSON list of rows), from the data package.
    std::map<std::string, std::string, std::less<>> DBDictionary;

    /// Takes the tables of the data package (empty when no package was loaded), then waits a frame.
    Routine LoadAllJsonData(std::map<std::string, std::string> package);

    /// The rows of a table, as a new list; an empty list, and an error naming the table, when the
    /// table exists nowhere or is not a list of rows.
    template <class T>
    static std::vector<T> DBLoad(std::string_view fileName);
    /// The rows of a given table text; `name` is only for error lines.
    template <class T>
    static std::vector<T> JsonToList(std::string_view json, std::string_view name);

    /// The package's text of a table, else its packaged copy, else nothing (and an error).
    static std::optional<std::string> TableText(std::string_view fileName);

    /// Where packaged copies are read from; tests give their own.
    static void SetPackagedSource(TextSource source);
    /// Reads packaged copies from the packaged resources; the app calls it once they are mounted.
    static void UsePackagedResources();
    static std::optional<std::string> ReadPackaged(std::string_view resourceName);
    /// Whether a packaged copy exists, without the error that reading a missing one logs.
    static bool PackagedExists(std::string_view resourceName);

private:
    static TextSource& PackagedSource();
};

}  // namespace tov
