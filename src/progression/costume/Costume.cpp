/*
 * Joins a save record with its table rows and works out the bonuses that act at its level. The
 * constructor looks up the costume's own row once, as it does not depend on the level; Setting
 * then fetches the grade and level rows and derives the rest. A level written to the record shows
 * in those values after Setting runs again.
 */
#include "progression/costume/Costume.h"
#include "engine/core/Log.h"
#include "progression/costume/CostumeManager.h"

namespace tov {

namespace {
constexpr float percent = 0.01f;
constexpr float doubleProfitFactor = 2.f;
}  // namespace

Costume::Costume(SaveCostumeData& record) : record(&record)
{
    if (const auto* row = CostumeManager::GetCostumeData(record.Idx))
        costumeData = *row;
    else
        Log::Error("no costume row for the costume {}", record.Idx);
    Type = CostumeType(costumeData.Type);
    Resource = costumeData.Resource;
    Setting();
}

Costume Costume::Preview(int32_t idx, int32_t level)
{
    auto own = std::make_shared<SaveCostumeData>(SaveCostumeData{idx, level, 0, 0});
    Costume costume(*own);
    // Moving the shared pointer leaves the record at its address, so the pointer the constructor
    // took still holds; copies of the preview share this record.
    costume.own = std::move(own);
    return costume;
}

void Costume::Setting()
{
    const auto* grade = CostumeManager::GetCostumeGradeData(costumeData.Grade);
    const auto* level = CostumeManager::GetCostumeLevelData(costumeData.Grade, record->Level);
    costumeGradeData = grade ? *grade : CostumeDB::CostumeGradeData{};
    costumeLevelData = level ? *level : CostumeDB::CostumeLevelData{};
    BuffData = BuffGameData(costumeGradeData.Buff_Level, costumeData.Buff1, costumeData.Buff1_Value,
        costumeData.Buff2, costumeData.Buff2_Value);
    Grade = CostumeGrade(costumeData.Grade);
    Max_Level = costumeGradeData.Max_Level;
    Profit_Add = costumeLevelData.Profit_Add;
    Need_Exp = costumeLevelData.Need_Exp;
    Give_Exp = costumeLevelData.Give_Exp;
    myProfit = float(Profit_Add) * percent;
    buffValueDictionary.clear();
    // Bonuses unlock in the order of their levels; the first one not reached ends the list, and a
    // bonus without a level of its own never acts.
    const size_t count = std::min(BuffData.buffLevelList.size(), BuffData.buffTypeList.size());
    // At level 7 with "5,10" the first bonus acts and the second does not. A value of 20 adds 0.2,
    // and two bonuses of one kind sum.
    for (size_t i = 0; i < count && BuffData.buffLevelList[i] <= record->Level; ++i)
        buffValueDictionary[BuffType(BuffData.buffTypeList[i])] += float(BuffData.buffValueList[i]) * percent;
    // A Profit_Add of 12 gives 0.12, doubled to 0.24.
    if (buffValueDictionary.contains(BuffType::DoubleProfit))
        myProfit *= doubleProfitFactor;
}

}  // namespace tov
