/*
 * Loads the costume tables, keeps one Costume for each saved record, and sums worn bonuses into
 * game-wide totals. Init has to run first: it indexes the rows, and building a Costume looks them
 * up through the static getters. The costume list runs parallel to the saved list, which
 * AddGachaSaveData relies on when it adds to both. The totals are built in rounds: InitCostumeBuff
 * resets them, AddCostumeBuff adds one costume at a time, and the speed getters read the result
 * per area. CostumeEventLog reports on the same costumes without changing them.
 */
#include "progression/costume/CostumeManager.h"
#include "service/cat/CatManager.h"
#include <algorithm>
#include <array>
#include <string>
#include <fmt/format.h>
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "services/analytics/SFirebaseSystem.h"
#include "world/upgrade/UpgradeManager.h"

namespace tov {

namespace {

constexpr const char* costumeTableName = "Costume";
constexpr const char* costumeGradeTableName = "CostumeGrade";
constexpr const char* costumeLevelTableName = "CostumeLevel";
constexpr const char* buffTypeTableName = "BuffType";

/// Each row's place under its key; a later row with a key already taken is not reached.
template <class Key, class Row, class KeyOf>
std::map<Key, size_t> IndexRows(const std::vector<Row>& rows, KeyOf keyOf)
{
    // The index holds positions, and try_emplace keeps the first one: if Idx 7 stands in rows 0
    // and 3, key 7 leads to row 0.
    std::map<Key, size_t> index;
    for (size_t i = 0; i < rows.size(); ++i)
        index.try_emplace(keyOf(rows[i]), i);
    return index;
}

// An unknown key gives null, so callers have to test the result. A found row is a pointer into the
// loaded table and lasts until that table is loaded again.
template <class Key, class Row>
const Row* FindRow(const std::vector<Row>& rows, const std::map<Key, size_t>& index, const Key& key)
{
    auto it = index.find(key);
    return it == index.end() ? nullptr : &rows[it->second];
}

}  // namespace

// The draw tables of the gacha boxes are read by the boxes when they come.
Routine CostumeManager::Init()
{
    // The tables and their indexes come before the costumes, because the Costume constructor
    // already asks for its costume, grade and level rows. Built earlier, each costume would find
    // no row and be left with default values.
    totalCostumeData = DataTableManager::DBLoad<CostumeDB::CostumeData>(costumeTableName);
    costumeGradeData = DataTableManager::DBLoad<CostumeDB::CostumeGradeData>(costumeGradeTableName);
    costumeLevelData = DataTableManager::DBLoad<CostumeDB::CostumeLevelData>(costumeLevelTableName);
    buffTypeData = DataTableManager::DBLoad<CostumeDB::BuffTypeData>(buffTypeTableName);
    costumeAt = IndexRows<int32_t>(totalCostumeData, [](const auto& row) { return row.Idx; });
    gradeAt = IndexRows<int32_t>(costumeGradeData, [](const auto& row) { return row.Grade; });
    // A level means something just within its grade, so the key is the pair: grade 2 at level 7
    // and grade 3 at level 7 are different rows.
    levelAt = IndexRows<std::pair<int32_t, int32_t>>(
        costumeLevelData, [](const auto& row) { return std::pair{row.Grade, row.Level}; });
    buffTypeAt = IndexRows<int32_t>(buffTypeData, [](const auto& row) { return row.Idx; });
    // Emptied first, so that running Init again does not double the list. Costumes are built in
    // the order of the saved records, so costume i stands over record i.
    costumes.clear();
    for (SaveCostumeData& record : DataManager::GetSaveData().saveCostumeDataList)
        costumes.push_back(std::make_unique<Costume>(record));
    co_await NextFrame();
}

const CostumeDB::CostumeData* CostumeManager::GetCostumeData(int32_t idx)
{
    const CostumeManager& self = Instance();
    return FindRow(self.totalCostumeData, self.costumeAt, idx);
}

const CostumeDB::CostumeGradeData* CostumeManager::GetCostumeGradeData(int32_t grade)
{
    const CostumeManager& self = Instance();
    return FindRow(self.costumeGradeData, self.gradeAt, grade);
}

// Null when the grade has no such level, for example one above its last row; Costume::Setting then
// uses a row of zeros.
const CostumeDB::CostumeLevelData* CostumeManager::GetCostumeLevelData(int32_t grade, int32_t level)
{
    const CostumeManager& self = Instance();
    return FindRow(self.costumeLevelData, self.levelAt, std::pair{grade, level});
}

const CostumeDB::BuffTypeData* CostumeManager::GetBuffTypeData(int32_t type)
{
    const CostumeManager& self = Instance();
    return FindRow(self.buffTypeData, self.buffTypeAt, type);
}

// The saved list may move in memory when it grows, so every costume is pointed at its record
// again; the costumes themselves stay where they are for those who hold them.
Costume& CostumeManager::AddGachaSaveData(int32_t idx, int32_t level, int32_t wear)
{
    auto& records = DataManager::GetSaveData().saveCostumeDataList;
    // A new record starts with no experience. Adding it may move the list to new memory, after
    // which the pointers held by the existing costumes are no longer valid.
    records.push_back(SaveCostumeData{idx, level, 0, wear});
    // Runs over the costumes, which are one fewer than the records at this point. The match by
    // position holds as long as both lists grow together and keep their order.
    for (size_t i = 0; i < costumes.size(); ++i)
        costumes[i]->Rebind(records[i]);
    // Built after the move, from the record's final place. Each Costume sits in its own
    // allocation, so growing this list does not invalidate the reference returned here or earlier
    // ones.
    costumes.push_back(std::make_unique<Costume>(records.back()));
    return *costumes.back();
}

namespace {

constexpr const char* kCostumeInfoEvent = "CostumeInfo";
constexpr int32_t kMasterCatSlot = 1;
constexpr size_t kTypeCount = 3, kGradeCount = 5;
// The event's own words for the three kinds and the five grades, in code order.
constexpr std::array<const char*, kTypeCount> kWornNameKeys{"Default_Costume_Hat", "Default_Costume_clothes",
                                                            "Default_Costume_accessory"};
constexpr std::array<const char*, kTypeCount> kCountTypeNames{"Hat", "clothes", "accessory"};
constexpr std::array<const char*, kGradeCount> kGradeNames{"Common", "Uncommon", "Rare", "Epic", "Legend"};
constexpr std::array<const char*, kGradeCount> kCountGradeNames{"common", "uncommon", "rare", "epic",
                                                                "lengend"};

}  // namespace

// The pairs go out a row of the event's table at a time: the three worn names, their grades, their
// levels, the three totals, then the counts by grade of each kind.
void CostumeManager::CostumeEventLog() const
{
    // One place per kind. A null in worn means that nothing of that kind is worn in the master
    // cat's slot.
    std::array<const Costume*, kTypeCount> worn{};
    std::array<int, kTypeCount> total{};
    std::array<std::array<int, kGradeCount>, kTypeCount> byGrade{};
    for (const auto& costume : costumes) {
        const int type = int(costume->Type), grade = costume->costumeData.Grade;
        // Drops kinds outside the three arrays, among them the 0 of a costume whose table row was
        // not found, before the kind is used as an index.
        if (type < 1 || type > int(kTypeCount))
            continue;
        const size_t t = size_t(type - 1);
        // The first match in list order wins if several costumes of a kind carry the slot.
        if (costume->Record().Wear == kMasterCatSlot && worn[t] == nullptr)
            worn[t] = costume.get();
        total[t] += 1;
        // A grade outside 1 to 5 is left out here but has been counted in the total, so a kind's
        // total can exceed the sum of its grades.
        if (grade >= 1 && grade <= int(kGradeCount))
            byGrade[t][size_t(grade - 1)] += 1;
    }
    // Grade 2 goes out as "Uncommon" by the event's table, whatever CostumeGrade calls it; a grade
    // outside the table goes out as its number, so 7 becomes "7".
    auto gradeName = [](const Costume& c) {
        const int g = c.costumeData.Grade;
        return g >= 1 && g <= int(kGradeCount) ? std::string(kGradeNames[size_t(g - 1)]) : std::to_string(g);
    };
    // A flat list in which names and values alternate. The four groups of three and the fifteen
    // counts make 27 pairs, or 54 strings, so an entry without its partner would shift those after
    // it.
    std::vector<std::string> param;
    for (size_t t = 0; t < kTypeCount; ++t)
        param.insert(param.end(), {kWornNameKeys[t],
                                   worn[t] ? Global::GetEventLogData(worn[t]->costumeData.Name) : "NULL"});
    // Kinds with nothing worn are still sent, with "NULL" as the name, "0" as the grade and 0 as
    // the level, so the set of names stays the same in each event.
    for (size_t t = 0; t < kTypeCount; ++t)
        param.insert(param.end(),
                     {std::string(kWornNameKeys[t]) + "_Grade", worn[t] ? gradeName(*worn[t]) : "0"});
    for (size_t t = 0; t < kTypeCount; ++t)
        param.insert(param.end(), {std::string(kWornNameKeys[t]) + "_Level",
                                   std::to_string(worn[t] ? worn[t]->Record().Level : 0)});
    for (size_t t = 0; t < kTypeCount; ++t)
        param.insert(param.end(),
                     {fmt::format("Costume_{}_TotalCount", kCountTypeNames[t]), std::to_string(total[t])});
    for (size_t t = 0; t < kTypeCount; ++t)
        for (size_t g = 0; g < kGradeCount; ++g)
            param.insert(param.end(),
                         {fmt::format("Costume_{}_{}_Count", kCountTypeNames[t], kCountGradeNames[g]),
                          std::to_string(byGrade[t][g])});
    SFirebaseSystem::EventLog(kCostumeInfoEvent, param);
}

// Passes the news on to the upgrade manager if there is one; the totals themselves are not touched
// here.
void CostumeManager::AdjustCostumeBuff()
{
    if (UpgradeManager::HasInstance())
        UpgradeManager::Instance().CostumeChanged();
}

// Has to run before a new round of AddCostumeBuff, which adds on top of what is there; without it,
// bonuses from the last round would count twice. Factors start at 1. The area speeds start at 0,
// since the getters add them to a factor that already holds the 1.
void CostumeManager::InitCostumeBuff()
{
    profitAdd_Costume = 1;
    makingSpeed_Costume = 1;
    makingSpeed_Costume_Chef = 0;
    makingSpeed_Costume_Part = 0;
    moveSpeed_Costume = 1;
    moveSpeed_Costume_Chef = 0;
    moveSpeed_Costume_Part = 0;
    perfectCooking_Costume = 0;
    menuUpgradeDiscount_Costume = 1;
    pantrelDiscount_Costume = 1;
    orderRequire_Costume = 1;
    bigTip_Costume = 0;
}

// The kinds that act on the wearer alone (cooking, walking, perfect and instant dishes, double
// profit) are the cat's own business and reach no total.
void CostumeManager::AddCostumeBuff(const Costume& costume, bool wornByHiredCat)
{
    // The dictionary holds just the bonuses the costume's level has unlocked, already as
    // fractions: a value of 20 arrives as 0.2.
    for (const auto& [type, value] : costume.buffValueDictionary) {
        switch (type) {
        case BuffType::Profit:
            // The profit kind counts towards the total unless a hired cat wears the costume; the
            // other kinds listed here count whoever wears it.
            if (!wornByHiredCat)
                ProfitAdd_Costume(value);
            break;
        case BuffType::Making_Staff: MakingSpeed_Costume(value, StageAreaType::PartTimeArea); break;
        case BuffType::Making_Chief: MakingSpeed_Costume(value, StageAreaType::ChefArea); break;
        case BuffType::Making_All: MakingSpeed_Costume(value, StageAreaType::None); break;
        case BuffType::Moving_Staff: MoveSpeed_Costume(value, StageAreaType::PartTimeArea); break;
        case BuffType::Moving_Chief: MoveSpeed_Costume(value, StageAreaType::ChefArea); break;
        case BuffType::Moving_All: MoveSpeed_Costume(value, StageAreaType::None); break;
        case BuffType::Perfect_Cooking_All: PerfectCooking_Costume(value); break;
        case BuffType::Discount_UpgradeCoin: MenuUpgradeDiscount_Costume(value); break;
        case BuffType::Discount_Pantrel: PantrelDiscount_Costume(value); break;
        case BuffType::Order_Require: OrderRequire_Costume(value); break;
        case BuffType::Big_Tip: BigTip_Costume(value); break;
        default: break;
        }
    }
}

// An area other than the chef's or the part-timers' goes to the common speed, which GetMakingSpeed
// includes for every area. That is how the kind for all passes None.
void CostumeManager::MakingSpeed_Costume(float value, StageAreaType type)
{
    if (type == StageAreaType::ChefArea)
        makingSpeed_Costume_Chef += value;
    else if (type == StageAreaType::PartTimeArea)
        makingSpeed_Costume_Part += value;
    else
        makingSpeed_Costume += value;
}

void CostumeManager::MoveSpeed_Costume(float value, StageAreaType type)
{
    if (type == StageAreaType::ChefArea)
        moveSpeed_Costume_Chef += value;
    else if (type == StageAreaType::PartTimeArea)
        moveSpeed_Costume_Part += value;
    else
        moveSpeed_Costume += value;
}

// Bonuses add and do not multiply: with 0.1 for all and 0.2 for chefs, the chef area gets 1.1 +
// 0.2 = 1.3, and the part-time area stays at 1.1.
float CostumeManager::GetMakingSpeed(StageAreaType type) const
{
    if (type == StageAreaType::ChefArea)
        return makingSpeed_Costume + makingSpeed_Costume_Chef;
    if (type == StageAreaType::PartTimeArea)
        return makingSpeed_Costume + makingSpeed_Costume_Part;
    return makingSpeed_Costume;
}

// Combined in the same way as the making speed, from its own three sums.
float CostumeManager::GetMoveSpeed(StageAreaType type) const
{
    if (type == StageAreaType::ChefArea)
        return moveSpeed_Costume + moveSpeed_Costume_Chef;
    if (type == StageAreaType::PartTimeArea)
        return moveSpeed_Costume + moveSpeed_Costume_Part;
    return moveSpeed_Costume;
}

// The work is handed to the cat manager in one call with no wait in between; co_return is what
// makes the body a Routine.
Routine CostumeManager::Setting()
{
    CatManager::Instance().CostumeCatUpdate();
    co_return;
}

}  // namespace tov
