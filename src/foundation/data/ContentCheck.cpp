/*
 * Runs a list of named checks over the design tables and gathers their faults into one list. `Run`
 * puts one `ContentTables` over a source function, so a table is fetched and parsed at its first
 * use and then shared by the later checks. `RunOnPackage` and `RunOnLoadedTables` differ only in
 * that source, and both fall back to the packaged copy of a table.
 */
#include "foundation/data/ContentCheck.h"
#include <algorithm>
#include <utility>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include "engine/core/JsonReader.h"
#include "engine/core/Scene.h"
#include "foundation/data/ContentRowCheck.h"
#include "foundation/data/DataTableManager.h"

namespace tov {
namespace {

constexpr std::string_view kPackagedFolder = "JsonDataFolder/";

struct NamedCheck {
    std::string name;
    ContentCheck::Check check;
};

std::vector<NamedCheck>& Registry()
{
    // Filled on the first call, whichever function makes it, so the built-in checks stand ahead of
    // registered ones and can be replaced or removed by name like them.
    static std::vector<NamedCheck> checks = [] {
        std::vector<NamedCheck> builtIn;
        for (auto& [name, check] : content_checks::BuiltIn())
            builtIn.push_back({std::move(name), std::move(check)});
        return builtIn;
    }();
    return checks;
}

std::optional<std::string> Packaged(std::string_view table)
{
    const std::string name = fmt::format("{}{}", kPackagedFolder, table);
    if (!DataTableManager::PackagedExists(name))
        return std::nullopt;
    return DataTableManager::ReadPackaged(name);
}

}  // namespace

std::string ContentError::Text() const
{
    std::string text = table;
    if (row)
        text += fmt::format(", row {}", *row);
    if (!key.empty())
        text += fmt::format(", {}", key);
    return fmt::format("{}: {}", text, what);
}

// The cached outcome for one table. `exists` without `rows` means that text was found but could
// not be used.
struct ContentTables::Entry {
    std::optional<Json> rows;
    bool exists = false;
    bool absenceTold = false;
};

ContentTables::ContentTables(Source source) : source(std::move(source)) {}
// Defined here because the header only declares `Entry`, and the map's `unique_ptr` needs the
// complete type to delete it.
ContentTables::~ContentTables() = default;

ContentTables::Entry& ContentTables::Load(std::string_view table)
{
    // Missing and unreadable tables are cached as well, so their source is not asked again and a
    // reading fault is not recorded twice.
    if (auto it = entries.find(table); it != entries.end())
        return *it->second;
    auto entry = std::make_unique<Entry>();
    const std::optional<std::string> text = source ? source(table) : std::nullopt;
    entry->exists = text.has_value();
    if (text) {
        // The tests go from the whole text down to the single rows, and only the first failure is
        // recorded. `rows` then stays empty, so a check never works on part of a table. Rows are
        // counted from 1: a bad value at index 2 is reported as row 3.
        auto read = ReadJson(*text);
        if (!read)
            readErrors.push_back({std::string(table), {}, {}, "is not readable JSON: " + read.error});
        else if (!read.value->is_array())
            readErrors.push_back({std::string(table), {}, {}, "is not a list of rows"});
        else if (const auto bad = std::ranges::find_if(*read.value, [](const Json& r) { return !r.is_object(); });
                 bad != read.value->end())
            readErrors.push_back({std::string(table), size_t(bad - read.value->begin()) + 1, {},
                                  "is not a record: " + JsonExcerpt(*bad)});
        else
            entry->rows = std::move(read.value);
    }
    return *entries.emplace(std::string(table), std::move(entry)).first->second;
}

const ContentTables::Json* ContentTables::Rows(std::string_view table)
{
    Entry& entry = Load(table);
    // Absence is recorded here and not in `Load`, so that `Has` can ask about an optional table
    // without causing a fault. A `Rows` call after such a `Has` still reports it, once.
    if (!entry.exists && !std::exchange(entry.absenceTold, true))
        readErrors.push_back({std::string(table), {}, {}, "is missing: neither in the data package nor packaged"});
    return entry.rows ? &*entry.rows : nullptr;
}

bool ContentTables::Has(std::string_view table)
{
    return Load(table).exists;
}

void ContentCheck::Register(std::string name, Check check)
{
    auto& checks = Registry();
    // A replaced check keeps its place in the list, so its faults still come at the same point of
    // a run.
    if (auto it = std::ranges::find(checks, name, &NamedCheck::name); it != checks.end())
        it->check = std::move(check);
    else
        checks.push_back({std::move(name), std::move(check)});
}

void ContentCheck::Unregister(std::string_view name)
{
    std::erase_if(Registry(), [&](const NamedCheck& c) { return c.name == name; });
}

std::vector<ContentError> ContentCheck::Run(const ContentTables::Source& source)
{
    ContentTables tables(source);
    std::vector<ContentError> errors;
    // A copy: a check may register another.
    const std::vector<NamedCheck> checks = Registry();
    for (const NamedCheck& named : checks) {
        std::vector<ContentError> found = named.check(tables);
        // Faults of reading a table come first, where the check that asked for it stands.
        errors.insert(errors.end(), tables.readErrors.begin(), tables.readErrors.end());
        // Emptied after each check; otherwise the faults already copied would be added again after
        // the next one.
        tables.readErrors.clear();
        errors.insert(errors.end(), found.begin(), found.end());
    }
    return errors;
}

std::vector<ContentError> ContentCheck::RunOnPackage(const std::map<std::string, std::string>& package)
{
    // Capturing the package by reference is enough, since `Run` uses the source only until it
    // returns.
    return Run([&package](std::string_view table) -> std::optional<std::string> {
        if (auto it = package.find(std::string(table)); it != package.end())
            return it->second;
        return Packaged(table);
    });
}

std::vector<ContentError> ContentCheck::RunOnLoadedTables()
{
    return Run([](std::string_view table) -> std::optional<std::string> {
        // Without a scene there is no package yet, as for the game's own reads.
        if (Scene::Current() != nullptr) {
            const auto& package = DataTableManager::Instance().DBDictionary;
            if (auto it = package.find(table); it != package.end())
                return it->second;
        }
        return Packaged(table);
    });
}

std::string ContentCheck::Summary(const std::vector<ContentError>& errors)
{
    if (errors.empty())
        return {};
    // Three faults give the first one's text followed by " (and 2 more faults)"; two give " (and 1
    // more fault)".
    std::string text = errors.front().Text();
    if (errors.size() > 1)
        text += fmt::format(" (and {} more {})", errors.size() - 1, errors.size() == 2 ? "fault" : "faults");
    return text;
}

}  // namespace tov
