#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include "progression/costume/BuffGameData.h"
#include "progression/costume/BuffType.h"
#include "progression/costume/CostumeDB.h"
#include "progression/costume/CostumeGrade.h"
#include "progression/costume/CostumeType.h"
#include "progression/costume/SaveCostumeData.h"

namespace tov {

/// One costume as the game uses it: its save record with the rows of its kind, grade and level,
/// and the bonuses that act at its level.
class Costume {
public:
    /// An owned costume, over a record of the saved list; changes to it are changes of the save.
    explicit Costume(SaveCostumeData& record);
    /// A costume to show that nobody owns, not worn, with a record of its own.
    static Costume Preview(int32_t idx, int32_t level = 1);

    /// Works out everything that depends on the level again.
    void Setting();
    /// Called after the record's level has changed.
    void LevelUp() { Setting(); }

    SaveCostumeData& Record() const { return *record; }
    /// Points the costume at the same record after the saved list has moved in memory.
    void Rebind(SaveCostumeData& moved) { record = &moved; }

    CostumeDB::CostumeData costumeData;
    CostumeDB::CostumeGradeData costumeGradeData;
    CostumeDB::CostumeLevelData costumeLevelData;
    BuffGameData BuffData;
    CostumeType Type = CostumeType::Hat;
    std::string Resource;
    CostumeGrade Grade = CostumeGrade::Common;
    int32_t Max_Level = 0;
    int32_t Profit_Add = 0;
    int32_t Need_Exp = 0;
    int32_t Give_Exp = 0;
    /// The income bonus as a fraction, doubled while a double-profit bonus acts.
    float myProfit = 0;
    /// The special bonuses that act at the current level: per kind, the sum of value × 0.01.
    std::map<BuffType, float> buffValueDictionary;

private:
    std::shared_ptr<SaveCostumeData> own;  ///< the record of a preview
    SaveCostumeData* record;
};

}  // namespace tov
