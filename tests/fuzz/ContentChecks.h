#pragma once
// The content check as the fuzz targets run it: the packaged tables read once, and each table's
// texts checked only by the built-in checks that read that table. A check that reads none of the
// tables an input brings sees only the packaged copies, which are sound, so leaving it out loses
// nothing and saves the most of each input's time.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <fmt/format.h>
#include "foundation/data/ContentCheck.h"
#include "foundation/data/ContentRowCheck.h"
#include "foundation/data/DataTableManager.h"
#include "FuzzSupport.h"

namespace tov::fuzz {

class ContentChecks {
public:
    /// Finds which tables each check reads, by running each once over the packaged tables.
    ContentChecks()
    {
        for (const auto& [name, check] : checks) {
            ContentTables tables([&, c = &check](std::string_view table) -> std::optional<std::string> {
                readers[std::string(table)].insert(c);
                return Packaged(table);
            });
            check(tables);
        }
    }

    /// The faults of a package of these tables, with the packaged copies behind it.
    std::vector<ContentError> Run(const std::map<std::string, std::string>& package)
    {
        std::set<const ContentCheck::Check*> reached;
        for (const auto& [table, text] : package)
            if (const auto it = readers.find(table); it != readers.end())
                reached.insert(it->second.begin(), it->second.end());
        ContentTables tables([&](std::string_view table) -> std::optional<std::string> {
            if (const auto it = package.find(std::string(table)); it != package.end())
                return it->second;
            return Packaged(table);
        });
        std::vector<ContentError> faults;
        // In the order the game runs them, as its summary would list the faults.
        for (const auto& [name, check] : checks) {
            if (!reached.contains(&check))
                continue;
            const auto found = check(tables);
            faults.insert(faults.end(), tables.readErrors.begin(), tables.readErrors.end());
            tables.readErrors.clear();
            faults.insert(faults.end(), found.begin(), found.end());
        }
        return faults;
    }

private:
    const std::optional<std::string>& Packaged(std::string_view name)
    {
        auto it = packaged.find(name);
        if (it == packaged.end()) {
            const std::string resource = fmt::format("JsonDataFolder/{}", name);
            std::optional<std::string> text;
            if (DataTableManager::PackagedExists(resource))
                text = DataTableManager::ReadPackaged(resource);
            it = packaged.emplace(std::string(name), std::move(text)).first;
        }
        return it->second;
    }

    std::vector<std::pair<std::string, ContentCheck::Check>> checks = content_checks::BuiltIn();
    std::map<std::string, std::set<const ContentCheck::Check*>, std::less<>> readers;
    std::map<std::string, std::optional<std::string>, std::less<>> packaged;
};

/// The checks the table targets share, found once.
inline ContentChecks& Checks()
{
    static ContentChecks checks;
    return checks;
}

/// The start of a target that checks tables: the game's data ready, the checks found, and the
/// errors of finding them cleared.
inline int PrepareChecks()
{
    Prepare();
    Checks();
    CheckAndClearErrors();
    return 0;
}

}  // namespace tov::fuzz
