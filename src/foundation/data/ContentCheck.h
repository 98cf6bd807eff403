#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <nlohmann/json_fwd.hpp>

namespace tov {

/// One fault in the design data: the table, the row (counted from 1; none for the table as a
/// whole) and the key it lies in, and what is wrong.
struct ContentError {
    std::string table;
    std::optional<size_t> row;
    std::string key;
    std::string what;
    /// "Stage, row 3, Area: area 4 does not exist".
    std::string Text() const;
};

/// The tables one check run reads, each read and parsed once: a data package's texts over the
/// packaged copies, as the game itself would read them.
class ContentTables {
public:
    using Json = nlohmann::ordered_json;
    /// A table's text by name, or nothing when the table exists nowhere.
    using Source = std::function<std::optional<std::string>(std::string_view table)>;

    explicit ContentTables(Source source);
    ~ContentTables();
    ContentTables(const ContentTables&) = delete;
    ContentTables& operator=(const ContentTables&) = delete;

    /// The table's rows, or none when it is missing, is not JSON or is not a list of records;
    /// that fault is reported once, to the run's errors, however often the table is asked for.
    const Json* Rows(std::string_view table);
    /// Whether the table exists at all (without counting its absence as a fault).
    bool Has(std::string_view table);

    /// The faults found while reading tables, in the order found.
    std::vector<ContentError> readErrors;

private:
    struct Entry;
    Entry& Load(std::string_view table);

    Source source;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> entries;
};

/// The one check of the design data, run once when the data is loaded and on every downloaded data
/// package before it is kept. It is made of named checks, each of which reads the tables it needs
/// and returns the faults it finds; the game's tables and constants come built in, and more (the
/// stage layout files) plug in with `Register`.
class ContentCheck {
public:
    using Check = std::function<std::vector<ContentError>(ContentTables&)>;

    /// Adds a check to every later run; a check of the same name is replaced.
    static void Register(std::string name, Check check);
    /// Takes a registered check out again (for tests).
    static void Unregister(std::string_view name);

    /// Every check over the tables of `source`; empty when the data is sound.
    static std::vector<ContentError> Run(const ContentTables::Source& source);
    /// The same over a data package's tables with the packaged copies behind them.
    static std::vector<ContentError> RunOnPackage(const std::map<std::string, std::string>& package);
    /// The same over the tables the game reads now (its package, else the packaged copies).
    static std::vector<ContentError> RunOnLoadedTables();

    /// One message for a failed run: the first fault in full, and how many more there are.
    static std::string Summary(const std::vector<ContentError>& errors);
};

}  // namespace tov
