// The content check's built-in part: the game's own tables and the Define constants.
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include "commerce/pass/PassRewardData.h"
#include "commerce/shop/ShopRows.h"
#include "foundation/data/ContentRowCheck.h"
#include "foundation/data/DefineData.h"
#include "foundation/data/DefineKeys.h"
#include "foundation/data/LocalData.h"
#include "engine/asset/Resources.h"
#include "service/cooking/CookingRows.h"
#include "progression/collection/CollectionRows.h"
#include "progression/costume/CostumeDB.h"
#include "progression/tutorial/TutorialData.h"
#include "world/stage/AreaData.h"
#include "world/stage/StageData.h"
#include "world/upgrade/UpgradeRows.h"

namespace tov::content_checks {
namespace {

using Errors = std::vector<ContentError>;

// These names do double duty: they ask `ContentTables` for a table and they label the table in
// each fault, so a fault carries the same name that the lookup used.
constexpr std::string_view kDefine = "Define";
constexpr std::string_view kLocalKey = "LocalKey";
constexpr std::string_view kArea = "Area";
constexpr std::string_view kStage = "Stage";
constexpr std::string_view kBarUpgrade = "BarUpgrade";
constexpr std::string_view kBarUpgradeType = "BarUpgradeType";
constexpr std::string_view kCraftingTable = "CraftingTable";
constexpr std::string_view kFood = "Food";
constexpr std::string_view kFoodGrade = "FoodGrade";
constexpr std::string_view kFirstFood = "FirstFood";
// Unlike the names above, this one is the place of packaged resources: `PackagedTools` passes it
// to `Resources::List`, and faults in those resources carry it where others carry a table name.
constexpr std::string_view kCookingTools = "CookingToolSO";
// The first dish of a stage takes its prices from "FirstFood" up to this level.
constexpr int kFirstFoodLevels = 9;
// The upgrade kinds the game knows, and those that name a dish of the stage in `Value1`.
constexpr int kFirstKind = int(PantrelType::Add_Staff), kLastKind = int(PantrelType::Add_Car);

/// The tables the game reads whose rows need no more than their kinds checked.
template <class Row>
ContentCheck::Check KindsOf(std::string_view table)
{
    // The lambda keeps only a view of the name, and it runs long after this call returns, so the
    // characters must outlive the check. `BuiltIn` passes string literals, which do.
    return [table](ContentTables& tables) {
        Errors errors;
        // The empty list requires no member: an absent one is accepted, and only a member that is
        // present with the wrong kind is a fault. The returned rows are not needed here.
        CheckRows<Row>(tables, table, {}, errors);
        return errors;
    };
}

// The words complete the sentence "the value ... does not read as ...", so each must be a noun
// phrase that fits there.
const char* KindName(DefineKind kind)
{
    switch (kind) {
    case DefineKind::Int32: return "a 32-bit integer";
    case DefineKind::Int64: return "a 64-bit integer";
    case DefineKind::Float32: return "a 32-bit number";
    case DefineKind::Float64: return "a number";
    }
    return "a number";
}

/// The value as the kind reads it: the whole text, and a finite number that the kind holds.
std::optional<double> ReadDefine(const std::string& text, DefineKind kind)
{
    // `from_chars` works on a pointer range, so the end is kept to tell a number that fills the
    // text from one that merely starts it.
    const char* end = text.data() + text.size();
    // The argument picks the number type and then receives the parsed value; the zero passed in
    // below is never used as a result.
    auto whole = [&](auto value) -> std::optional<double> {
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // Parsing "12.5" as an integer succeeds with 12 but stops at the dot, so the comparison
        // with `end` is what rejects it. A number too large for the type comes back in `ec`. The
        // finite test is needed because `from_chars` reads "inf" and "nan" as valid floating-point
        // texts.
        if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(double(value)))
            return std::nullopt;
        // All kinds are given back as double, so that one comparison with `min` and `max` serves
        // them all.
        return double(value);
    };
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a kind is added.
    switch (kind) {
    case DefineKind::Int32: return whole(int32_t{});
    case DefineKind::Int64: return whole(int64_t{});
    case DefineKind::Float32: return whole(float{});
    case DefineKind::Float64: return whole(double{});
    }
    return std::nullopt;
}

std::string RangeText(const DefineKey& key)
{
    // An upper bound that is merely the end of the kind's span would tell the reader nothing, so
    // it is left out. A key limited to 1 and `int32Max` is described by its lower bound alone,
    // while one limited to 1 and 5 is described by both.
    if (key.max >= define_limits::none || (key.kind == DefineKind::Int32 && key.max >= define_limits::int32Max))
        return fmt::format("at least {}", key.min);
    return fmt::format("from {} to {}", key.min, key.max);
}

/// Every listed key has a row whose value reads as its kind and lies in its range. The values
/// are given back by key, for the checks that compare them with other tables.
std::map<std::string_view, double> CheckDefineValues(ContentTables& tables, Errors& errors)
{
    // The keys are views into `defineKeys`, which lives as long as the program, so the map stays
    // valid after the table's rows are gone. Keying it by a row's own text would not give that.
    std::map<std::string_view, double> values;
    const Json* rows = CheckRows<DefineData>(tables, kDefine, {"Key", "Value"}, errors);
    if (rows == nullptr)
        return values;
    // The first row of a key counts, as for the game's reads.
    std::map<std::string, size_t, std::less<>> firstRow;
    for (size_t i = 0; i < rows->size(); ++i) {
        const Json& row = (*rows)[i];
        // `emplace` leaves an existing entry alone, which is what makes the first row win. Rows
        // without a text key are passed over because `CheckRows` has reported them.
        if (auto key = row.find("Key"); key != row.end() && key->is_string())
            firstRow.emplace(key->get<std::string>(), i);
    }
    for (const DefineKey& key : defineKeys) {
        const auto found = firstRow.find(key.key);
        if (found == firstRow.end()) {
            // The row field stays empty, since no single row is at fault when the key is absent.
            errors.push_back({std::string(kDefine), {}, std::string(key.key), "has no row"});
            continue;
        }
        const Json& row = (*rows)[found->second];
        // Indexes count from 0 and reported rows from 1.
        const size_t number = found->second + 1;
        const auto text = row.find("Value");
        if (text == row.end() || !text->is_string())
            continue;  // already told by the row check
        // The key's own kind decides how the text is read, so the same text can pass for one key
        // and fail for another: "0.5" reads as `Float32` but not as `Int32`.
        const auto value = ReadDefine(text->get<std::string>(), key.kind);
        if (!value) {
            errors.push_back({std::string(kDefine), number, std::string(key.key),
                              fmt::format("the value {} does not read as {}", JsonExcerpt(*text), KindName(key.kind))});
        } else if (*value < key.min || *value > key.max) {
            errors.push_back({std::string(kDefine), number, std::string(key.key),
                              fmt::format("the value {} should be {}", JsonExcerpt(*text), RangeText(key))});
        } else {
            // Only a value that was read and lies within its bounds, both ends included, gets
            // here. With bounds 1 and 5, "6" is reported above and stays out of the map, so
            // `CheckGates` does not judge it a second time.
            values.emplace(key.key, *value);
        }
    }
    return values;
}

Errors CheckTexts(ContentTables& tables)
{
    Errors errors;
    const Json* rows = CheckRows<LocalData>(tables, kLocalKey, {"Key"}, errors);
    // A null result and an empty table differ: null means that the table could not be used, and
    // then nothing is added here.
    if (rows != nullptr && rows->empty())
        errors.push_back({std::string(kLocalKey), {}, {}, "has no rows"});
    return errors;
}

// Reads a member leniently, so that the cross-checks can go on over rows that `CheckRows` has
// already faulted. A member that is absent, is no integer or does not fit an int gives 0;
// 3000000000, for example, reads as 0. A caller that must tell a real 0 from an absent member has
// to look at the row itself.
int IntOf(const Json& row, std::string_view key)
{
    const auto it = row.find(key);
    // The fit is tested before the conversion, because `get<int>` would narrow a larger number
    // without an error.
    return it != row.end() && IntegerFits<int>(*it) ? it->get<int>() : 0;
}

/// The world: at least one area, every area's stages numbered 1 to n without a gap, and as many
/// stages in every area as in the first (the world map counts on it).
struct World {
    size_t areas = 0;
    // Counts the distinct valid stage numbers of area 1, not its rows; a repeated stage adds
    // nothing.
    int firstAreaStages = 0;
    // Holds the `Idx` of the "Stage" rows, which is a different number from the stage number
    // within an area.
    std::set<int> stageRows;
};

// Gives nothing when either table is unusable, which makes the caller skip the gate checks instead
// of judging them against an empty world. Other faults still give a `World`, built from what could
// be read.
std::optional<World> CheckWorld(ContentTables& tables, Errors& errors)
{
    const Json* areas = CheckRows<AreaData>(tables, kArea, {"Idx"}, errors);
    const Json* stages = CheckRows<StageData>(tables, kStage, {"Idx", "Area", "Stage", "Max_FLevel", "Food_Num"},
                                             errors);
    // Tested only after both tables have been through `CheckRows`, so that a problem with one does
    // not hide the row faults of the other.
    if (areas == nullptr || stages == nullptr)
        return std::nullopt;
    World world;
    world.areas = areas->size();
    if (areas->empty())
        errors.push_back({std::string(kArea), {}, {}, "has no rows"});
    if (stages->empty())
        errors.push_back({std::string(kStage), {}, {}, "has no rows"});
    // An area's `Idx` must equal its position counted from 1. That rule lets the stage rows below
    // be judged with a simple comparison against the number of areas.
    for (size_t i = 0; i < areas->size(); ++i)
        if (const int idx = IntOf((*areas)[i], "Idx"); idx != int(i) + 1)
            errors.push_back({std::string(kArea), i + 1, "Idx",
                              fmt::format("is {}, but row {} describes area {}", idx, i + 1, i + 1)});
    // The inner map is ordered by stage number, which the gap search below depends on. It keeps
    // the row index so that a gap can be reported at the row where it shows.
    std::map<int, std::map<int, size_t>> stagesOfArea;  // area, stage number, row
    for (size_t i = 0; i < stages->size(); ++i) {
        const Json& row = (*stages)[i];
        const int area = IntOf(row, "Area"), stage = IntOf(row, "Stage"), idx = IntOf(row, "Idx");
        if (!world.stageRows.insert(idx).second)
            errors.push_back({std::string(kStage), i + 1, "Idx", fmt::format("{} is given twice", idx)});
        // This comes before the map is indexed, so only existing areas get an entry. Testing for
        // less than 1 first also keeps a negative number from turning into a huge one in the cast.
        if (area < 1 || size_t(area) > world.areas) {
            errors.push_back({std::string(kStage), i + 1, "Area", fmt::format("area {} does not exist", area)});
            continue;
        }
        // The first row of a stage number is kept and later ones are only reported, so the map's
        // size is the number of distinct stages.
        if (!stagesOfArea[area].emplace(stage, i).second)
            errors.push_back({std::string(kStage), i + 1, "Stage",
                              fmt::format("area {} has a stage {} already", area, stage)});
        // An absent member is skipped because `CheckRows` has called it missing; without the
        // `contains` test, its reading of 0 would give a second fault.
        for (const char* positive : {"Max_FLevel", "Food_Num"})
            if (row.contains(positive) && IntOf(row, positive) < 1)
                errors.push_back({std::string(kStage), i + 1, positive, "should be at least 1"});
    }
    // Must follow the loop over all rows. Indexing with 1 creates an empty entry when area 1 has
    // no stages, and the count is then 0.
    world.firstAreaStages = int(stagesOfArea[1].size());
    for (int area = 1; area <= int(world.areas); ++area) {
        const auto& numbered = stagesOfArea[area];
        // An area without stages gets this one fault; going on would also report that its count
        // differs from area 1.
        if (numbered.empty()) {
            errors.push_back({std::string(kStage), {}, "Area", fmt::format("area {} has no stages", area)});
            continue;
        }
        // The numbers are sorted: 1 to n exactly when the last is n.
        int expected = 1;
        for (const auto& [stage, row] : numbered) {
            // With stages 1, 2 and 4, `expected` is 3 when 4 comes up, and the fault names both
            // numbers.
            if (stage != expected) {
                errors.push_back({std::string(kStage), row + 1, "Stage",
                                  fmt::format("area {} has stage {} where stage {} should come", area, stage,
                                              expected)});
                // After one gap every later number would be off as well, so only the first is
                // reported for an area.
                break;
            }
            ++expected;
        }
        if (int(numbered.size()) != world.firstAreaStages)
            errors.push_back({std::string(kStage), {}, "Area",
                              fmt::format("area {} has {} stages, but area 1 has {}", area, numbered.size(),
                                          world.firstAreaStages)});
    }
    return world;
}

/// The Define values that open a feature name something that exists.
void CheckGates(ContentTables& tables, const std::map<std::string_view, double>& values, const World& world,
                Errors& errors)
{
    // Unset and empty mean different things. Unset says that the upgrade rows are not available,
    // and gates on them are left unjudged; an empty set says that the table has no rows, and every
    // such gate that has a value is at fault.
    std::optional<std::set<int>> upgradeRows;
    if (tables.Has(kBarUpgrade))
        if (const Json* rows = tables.Rows(kBarUpgrade)) {
            upgradeRows.emplace();
            for (const Json& row : *rows)
                upgradeRows->insert(IntOf(row, "Idx"));
        }
    for (const DefineKey& key : defineKeys) {
        const auto value = values.find(key.key);
        // A key without a value here has already been reported by `CheckDefineValues`, or the
        // whole "Define" table was unusable.
        if (value == values.end())
            continue;
        const int v = int(value->second);
        std::string fault;
        // The lower end needs no test, since keys of this gate have a minimum of 1. If area 1 has
        // 10 stages, 10 passes and 11 is at fault.
        if (key.gate == DefineGate::AreaOneStage && v > world.firstAreaStages)
            fault = fmt::format("names stage {} of area 1, which has {} stages", v, world.firstAreaStages);
        else if (key.gate == DefineGate::StageRow && !world.stageRows.contains(v))
            fault = fmt::format("names the \"Stage\" row {}, which does not exist", v);
        else if (key.gate == DefineGate::UpgradeRow && upgradeRows && !upgradeRows->contains(v))
            fault = fmt::format("names the \"BarUpgrade\" row {}, which does not exist", v);
        // A key has one gate, so it gets at most one fault here; keys with `DefineGate::None`
        // match no branch and leave the text empty.
        if (!fault.empty())
            errors.push_back({std::string(kDefine), {}, std::string(key.key), std::move(fault)});
    }
}

Errors CheckConstantsAndWorld(ContentTables& tables)
{
    Errors errors;
    // These two steps share one check because the gates need both results: the values from
    // "Define" and the world they are compared with.
    const auto values = CheckDefineValues(tables, errors);
    const auto world = CheckWorld(tables, errors);
    if (world)
        CheckGates(tables, values, *world, errors);
    return errors;
}


/// The cooking tools packaged under "CookingToolSO/": how many cooking looks each key has.
std::map<std::string, size_t> PackagedTools(Errors& errors)
{
    std::map<std::string, size_t> tools;
    for (const std::string& name : Resources::List(kCookingTools)) {
        const auto text = Resources::ReadText(name);
        // A resource that gives no text is replaced by a default `JsonRead`, so one test of `read`
        // covers both that case and text that does not parse. The first limit is 64 KiB for one
        // tool.
        const auto read = text ? ReadJson<Json>(*text, JsonLimits{size_t(64) << 10, 8}) : JsonRead<Json>{};
        // Points into `read`, so it is valid only within this turn of the loop.
        const Json* tool = read ? &*read.value : nullptr;
        // The order matters: indexing a const JSON object with an absent key is undefined in
        // nlohmann's library, so `contains` has to come first.
        const bool keyed = tool != nullptr && tool->is_object() && tool->contains("ToolKey")
            && (*tool)["ToolKey"].is_string();
        if (!keyed) {
            // The member field carries the resource's name here, since that is what leads a reader
            // to the faulty tool.
            errors.push_back({std::string(kCookingTools), {}, name, "is not a cooking tool with a ToolKey"});
            continue;
        }
        const auto looks = tool->find("makingList");
        // A tool without a `makingList` array counts as having no looks, and every dish that names
        // it is then reported.
        const size_t count = looks != tool->end() && looks->is_array() ? looks->size() : 0;
        // The first resource with a key supplies the count that dishes are checked against.
        if (!tools.emplace((*tool)["ToolKey"].get<std::string>(), count).second)
            errors.push_back({std::string(kCookingTools), {}, name, "repeats a ToolKey"});
    }
    return tools;
}

/// The kitchen: every stage's menu has rows of orders 1 to `Food_Num` whose dishes exist, every
/// dish's tool exists and has its cooking look, every star grade up to the highest has its row, and
/// every area has its first dish's low levels.
Errors CheckKitchen(ContentTables& tables)
{
    Errors errors;
    // Taken straight from `Rows`, because `CheckWorld` already checks the kinds of the "Stage"
    // rows and a second `CheckRows` would report the same faults twice.
    const Json* stages = tables.Rows(kStage);
    const Json* menus
        = CheckRows<CraftingTableData>(tables, kCraftingTable, {"Area", "Stage", "Order", "Food"}, errors);
    const Json* foods = CheckRows<FoodData>(tables, kFood, {"Idx", "ToolType", "FoodType"}, errors);
    const Json* grades
        = CheckRows<FoodGradeData>(tables, kFoodGrade, {"Grade", "Level", "Order_Num"}, errors);
    const Json* firsts = CheckRows<FirstFoodData>(tables, kFirstFood, {"Area", "Food_Level"}, errors);
    // The checks below compare these tables with each other, so all five are needed. Each of the
    // other four has had its own rows checked by this point.
    if (stages == nullptr || menus == nullptr || foods == nullptr || grades == nullptr || firsts == nullptr)
        return errors;
    std::set<int> dishes;
    const auto tools = PackagedTools(errors);
    for (size_t i = 0; i < foods->size(); ++i) {
        const Json& row = (*foods)[i];
        // Recorded before the tool is looked at, so a dish with a faulty tool still exists for the
        // menus and causes no further faults there.
        dishes.insert(IntOf(row, "Idx"));
        const auto key = row.find("ToolType");
        if (key == row.end() || !key->is_string())
            continue;
        // Where no tools are packaged at all (tables checked without the game's resources), only
        // the tables are judged.
        if (tools.empty())
            continue;
        const auto tool = tools.find(key->get<std::string>());
        // `FoodType` counts the tool's looks from 1: with 3 looks, 1 to 3 are accepted, and 0 and
        // 4 are reported.
        const int type = IntOf(row, "FoodType");
        if (tool == tools.end())
            errors.push_back(
                {std::string(kFood), i + 1, "ToolType",
                 fmt::format("names the cooking tool {}, which is not packaged", JsonExcerpt(*key))});
        else if (type < 1 || size_t(type) > tool->second)
            errors.push_back({std::string(kFood), i + 1, "FoodType",
                              fmt::format("is {}, but the tool {} has {} cooking looks", type, tool->first,
                                          tool->second)});
    }
    // Keyed by area and stage together, because stage numbers start again in each area.
    std::map<std::pair<int, int>, std::set<int>> orders;
    for (size_t i = 0; i < menus->size(); ++i) {
        const Json& row = (*menus)[i];
        orders[{IntOf(row, "Area"), IntOf(row, "Stage")}].insert(IntOf(row, "Order"));
        if (!dishes.contains(IntOf(row, "Food")))
            errors.push_back(
                {std::string(kCraftingTable), i + 1, "Food",
                 fmt::format("names the dish {}, which has no \"Food\" row", IntOf(row, "Food"))});
    }
    // Collected from the stage rows, so the first-dish check further down covers the areas that
    // stages name.
    std::set<int> areas;
    for (const Json& stage : *stages) {
        const int area = IntOf(stage, "Area"), number = IntOf(stage, "Stage");
        const int dishesOfStage = IntOf(stage, "Food_Num");
        areas.insert(area);
        // A stage without menu rows gets an empty set here, and each of its orders is then
        // reported: a `Food_Num` of 3 gives three faults.
        const std::set<int>& have = orders[{area, number}];
        for (int order = 1; order <= dishesOfStage; ++order)
            if (!have.contains(order))
                errors.push_back({std::string(kCraftingTable), {}, "Order",
                                  fmt::format("stage {}-{} has no row of order {}", area, number, order)});
    }
    // Starting below grade 0 keeps the loop over grades from running on an empty table, which then
    // gets only the "has no rows" fault.
    int topGrade = -1;
    std::set<int> gradeRows;
    for (const Json& row : *grades) {
        topGrade = std::max(topGrade, IntOf(row, "Grade"));
        gradeRows.insert(IntOf(row, "Grade"));
    }
    if (grades->empty())
        errors.push_back({std::string(kFoodGrade), {}, {}, "has no rows"});
    // The highest grade comes from the table itself, so this finds gaps below it: grades 0, 1 and
    // 3 give one fault, for 2.
    for (int grade = 0; grade <= topGrade; ++grade)
        if (!gradeRows.contains(grade))
            errors.push_back(
                {std::string(kFoodGrade), {}, "Grade", fmt::format("has no row of grade {}", grade)});
    // Only the presence of each area and level pair matters here; the prices in the rows are not
    // compared.
    std::set<std::pair<int, int>> levels;
    for (const Json& row : *firsts)
        levels.insert({IntOf(row, "Area"), IntOf(row, "Food_Level")});
    for (int area : areas)
        for (int level = 1; level <= kFirstFoodLevels; ++level)
            if (!levels.contains({area, level}))
                errors.push_back({std::string(kFirstFood), {}, "Food_Level",
                                  fmt::format("area {} has no row of level {}", area, level)});
    return errors;
}

/// The stage upgrades: every stage's rows are numbered 1 to n in `Order`, each of a kind that has
/// its "BarUpgradeType" row, a dish's upgrade names a dish of that stage's menu and the row ids are
/// unique.
Errors CheckUpgrades(ContentTables& tables)
{
    Errors errors;
    const Json* rows
        = CheckRows<BarUpdateData>(tables, kBarUpgrade, {"Idx", "Area", "Stage", "Order", "Type"}, errors);
    const Json* kinds
        = CheckRows<BarUpgradeTypeData>(tables, kBarUpgradeType, {"Idx", "Desc", "Icon"}, errors);
    // Read without a row check, since `CheckKitchen` does that for "CraftingTable".
    const Json* menus = tables.Rows(kCraftingTable);
    if (rows == nullptr || kinds == nullptr || menus == nullptr)
        return errors;
    std::set<int> kindRows;
    for (const Json& kind : *kinds)
        kindRows.insert(IntOf(kind, "Idx"));
    // The dishes on each stage's menu, gathered first so that the loop over the upgrades can look
    // them up in any row order.
    std::map<std::pair<int, int>, std::set<int>> dishes;
    for (const Json& menu : *menus)
        dishes[{IntOf(menu, "Area"), IntOf(menu, "Stage")}].insert(IntOf(menu, "Food"));
    std::map<std::pair<int, int>, std::set<int>> orders;
    std::set<int> ids;
    for (size_t i = 0; i < rows->size(); ++i) {
        const Json& row = (*rows)[i];
        const std::pair<int, int> stage{IntOf(row, "Area"), IntOf(row, "Stage")};
        const int type = IntOf(row, "Type");
        // A repeated order is reported but not added again, so the set's size below counts
        // distinct orders.
        if (!orders[stage].insert(IntOf(row, "Order")).second)
            errors.push_back({std::string(kBarUpgrade), i + 1, "Order", "repeats an order of its stage"});
        // Unlike orders, ids share one set for the whole table, so the same `Idx` in two different
        // stages is a fault.
        if (!ids.insert(IntOf(row, "Idx")).second)
            errors.push_back({std::string(kBarUpgrade), i + 1, "Idx", "repeats a row id"});
        // Both tests are needed: a "BarUpgradeType" row may carry a number outside the kinds that
        // the game knows, and a known kind may lack its row.
        if (type < kFirstKind || type > kLastKind || !kindRows.contains(type))
            errors.push_back({std::string(kBarUpgrade), i + 1, "Type",
                              fmt::format("is {}, which is no kind of \"BarUpgradeType\"", type)});
        // Only for these two kinds is `Value1` compared with the menu. It is not among the
        // required members above for that reason, and an absent one reads as 0 here.
        const bool dish
            = type == int(PantrelType::Cook_MakingTime) || type == int(PantrelType::Cook_SellCoin);
        if (dish && !dishes[stage].contains(IntOf(row, "Value1")))
            errors.push_back({std::string(kBarUpgrade), i + 1, "Value1",
                              fmt::format("names the dish {}, which is not on the menu of stage {}-{}",
                                          IntOf(row, "Value1"), stage.first, stage.second)});
    }
    // The set is sorted and free of repeats, so it is exactly 1 to n when its smallest is 1 and
    // its largest equals its size. Orders 1, 2 and 4 have a largest of 4 but a size of 3, and the
    // stage is reported once.
    for (const auto& [stage, have] : orders)
        if (!have.empty() && (*have.begin() != 1 || *have.rbegin() != int(have.size())))
            errors.push_back({std::string(kBarUpgrade), {}, "Order",
                              fmt::format("stage {}-{} does not number its rows 1 to {}", stage.first,
                                          stage.second, have.size())});
    return errors;
}

}  // namespace

std::vector<std::pair<std::string, ContentCheck::Check>> BuiltIn()
{
    // The first four checks compare tables with one another; the rest look at one table each and
    // accept absent members. A table that gains a rule beyond its kinds needs a function of its
    // own in place of `KindsOf`.
    return {
        {"constants and world", CheckConstantsAndWorld},
        {"texts", CheckTexts},
        {"kitchen", CheckKitchen},
        {"upgrades", CheckUpgrades},
        {"Collection", KindsOf<Collection>("Collection")},
        {"CollectionBuff", KindsOf<CollectionBuff>("CollectionBuff")},
        {"Item", KindsOf<ItemData>("Item")},
        {"ItemType", KindsOf<ItemTypeData>("ItemType")},
        {"AreaPassReward", KindsOf<PassRewardData>("AreaPassReward")},
        {"AreaPassBonusReward", KindsOf<PassBonusRewardData>("AreaPassBonusReward")},
        {"PiggyBank", KindsOf<PiggyBankData>("PiggyBank")},
        {"Shop", KindsOf<ShopData>("Shop")},
        {"Tutorial", KindsOf<TutorialData>("Tutorial")},
        {"Costume", KindsOf<CostumeDB::CostumeData>("Costume")},
        {"CostumeGrade", KindsOf<CostumeDB::CostumeGradeData>("CostumeGrade")},
        {"CostumeLevel", KindsOf<CostumeDB::CostumeLevelData>("CostumeLevel")},
        {"BuffType", KindsOf<CostumeDB::BuffTypeData>("BuffType")},
    };
}

}  // namespace tov::content_checks
