// A design table as the data package may bring it: the input's first line names the table (a name
// the game does not read picks one by its first byte), the rest is the table's text. It goes
// through the game's own row reader for that table and through every part of the content check that
// reads it, with the packaged copies of the other tables behind it.
#include <array>
#include <functional>
#include "FuzzSupport.h"
#include "commerce/pass/PassRewardData.h"
#include "commerce/shop/ShopRows.h"
#include "ContentChecks.h"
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzz::PrepareChecks(); }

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
    // As a package holding this one table would be checked.
    const auto faults = fuzz::Checks().Run({{std::string(table->name), std::string(text)}});
    if (!faults.empty())
        fuzz::Expect(fuzz::IsUtf8(ContentCheck::Summary(faults)), "a content fault is not UTF-8 text");
    fuzz::CheckAndClearErrors();
    return 0;
}
