// A design table as the data package may bring it: the input's first line names the table (a name
// the game does not read picks one by its first byte), the rest is the table's text. It goes
// through the game's own row reader for that table and through every part of the content check that
// reads it, with the packaged copies of the other tables behind it.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <fmt/format.h>
#include "FuzzSupport.h"
#include "commerce/pass/PassRewardData.h"
#include "commerce/shop/ShopRows.h"
#include "foundation/data/ContentCheck.h"
#include "foundation/data/ContentRowCheck.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/DefineData.h"
#include "foundation/data/LocalData.h"
#include "progression/collection/CollectionRows.h"
#include "progression/costume/CostumeDB.h"
#include "progression/tutorial/TutorialData.h"
#include "service/cat/CharacterData.h"
#include "service/cooking/CookingRows.h"
#include "world/stage/AreaData.h"
#include "world/stage/StageData.h"

using namespace tov;

namespace {

struct Table {
    std::string_view name;
    std::function<size_t(std::string_view text)> readRows;
};

template <class Row>
Table Rows(std::string_view name)
{
    return {name, [name](std::string_view text) {
                return DataTableManager::JsonToList<Row>(text, name).size();
            }};
}

const std::array<Table, 22>& Tables()
{
    static const std::array<Table, 22> tables{
        Rows<AreaData>("Area"),
        Rows<PassBonusRewardData>("AreaPassBonusReward"),
        Rows<PassRewardData>("AreaPassReward"),
        Rows<CostumeDB::BuffTypeData>("BuffType"),
        Rows<CharacterData>("Character"),
        Rows<Collection>("Collection"),
        Rows<CollectionBuff>("CollectionBuff"),
        Rows<CostumeDB::CostumeData>("Costume"),
        Rows<CostumeDB::CostumeGradeData>("CostumeGrade"),
        Rows<CostumeDB::CostumeLevelData>("CostumeLevel"),
        Rows<CraftingTableData>("CraftingTable"),
        Rows<DefineData>("Define"),
        Rows<FirstFoodData>("FirstFood"),
        Rows<FoodData>("Food"),
        Rows<FoodGradeData>("FoodGrade"),
        Rows<ItemData>("Item"),
        Rows<ItemTypeData>("ItemType"),
        Rows<LocalData>("LocalKey"),
        Rows<PiggyBankData>("PiggyBank"),
        Rows<ShopData>("Shop"),
        Rows<StageData>("Stage"),
        Rows<TutorialData>("Tutorial"),
    };
    return tables;
}

const std::optional<std::string>& Packaged(std::string_view name)
{
    static std::map<std::string, std::optional<std::string>, std::less<>> texts;
    auto it = texts.find(name);
    if (it == texts.end()) {
        const std::string resource = fmt::format("JsonDataFolder/{}", name);
        std::optional<std::string> text;
        if (DataTableManager::PackagedExists(resource))
            text = DataTableManager::ReadPackaged(resource);
        it = texts.emplace(std::string(name), std::move(text)).first;
    }
    return it->second;
}

// The built-in checks, and for each table the ones that read it (found by running each once over
// the packaged tables), so that an input costs only the checks it can reach.
std::vector<std::pair<std::string, ContentCheck::Check>>& Checks()
{
    static std::vector<std::pair<std::string, ContentCheck::Check>> checks = content_checks::BuiltIn();
    return checks;
}
std::map<std::string, std::vector<const ContentCheck::Check*>, std::less<>> readers;

const std::vector<const ContentCheck::Check*>& ChecksOf(std::string_view table)
{
    static const std::vector<const ContentCheck::Check*> none;
    const auto it = readers.find(table);
    return it == readers.end() ? none : it->second;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Prepare();
    for (const auto& [name, check] : Checks()) {
        ContentTables tables([&check](std::string_view table) -> std::optional<std::string> {
            readers[std::string(table)].push_back(&check);
            return Packaged(table);
        });
        check(tables);
    }
    for (auto& [table, checks] : readers) {
        std::sort(checks.begin(), checks.end());
        checks.erase(std::unique(checks.begin(), checks.end()), checks.end());
    }
    fuzz::CheckAndClearErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view input = fuzz::Text(data, size);
    const size_t lineEnd = input.find('\n');
    const std::string_view head = input.substr(0, lineEnd);
    const std::string_view text = lineEnd == std::string_view::npos ? std::string_view{} : input.substr(lineEnd + 1);
    const Table* table = &Tables()[data[0] % Tables().size()];
    for (const Table& t : Tables())
        if (t.name == head)
            table = &t;

    table->readRows(text);
    // As a package holding this one table would be checked, the packaged copies behind it (read
    // once), by the checks that read the table.
    ContentTables tables([&](std::string_view name) -> std::optional<std::string> {
        if (name == table->name)
            return std::string(text);
        return Packaged(name);
    });
    std::vector<ContentError> faults;
    for (const ContentCheck::Check* check : ChecksOf(table->name)) {
        const auto found = (*check)(tables);
        faults.insert(faults.end(), tables.readErrors.begin(), tables.readErrors.end());
        tables.readErrors.clear();
        faults.insert(faults.end(), found.begin(), found.end());
    }
    if (!faults.empty())
        fuzz::Expect(fuzz::IsUtf8(ContentCheck::Summary(faults)), "a content fault is not UTF-8 text");
    fuzz::CheckAndClearErrors();
    return 0;
}
