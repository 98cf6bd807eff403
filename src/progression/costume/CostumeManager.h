#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "progression/costume/Costume.h"
#include "progression/costume/CostumeDB.h"
#include "world/stage/StageAreaType.h"

namespace tov {

/// Owns the costume tables and the player's costumes, and keeps the bonus totals of the worn
/// costumes that the restaurant reads when it prices, cooks, walks and tips.
class CostumeManager : public MonoSingleton<CostumeManager> {
public:
    /// Start-up: reads the costume tables and builds a costume over every saved record, then waits
    /// a frame.
    Routine Init();
    /// Per-stage step: the stage's costume cats redo the costume bonus totals.
    Routine Setting();

    // The first row of each table that matches; nothing when none does.
    static const CostumeDB::CostumeData* GetCostumeData(int32_t idx);
    static const CostumeDB::CostumeGradeData* GetCostumeGradeData(int32_t grade);
    static const CostumeDB::CostumeLevelData* GetCostumeLevelData(int32_t grade, int32_t level);
    static const CostumeDB::BuffTypeData* GetBuffTypeData(int32_t type);

    /// Sends "CostumeInfo": what the master cat wears, and how many costumes of each kind and grade
    /// the player owns. Once a start.
    void CostumeEventLog() const;

    /// Grants one costume: a new saved record and its costume, which is returned.
    Costume& AddGachaSaveData(int32_t idx, int32_t level, int32_t wear);
    /// The owned costumes, in the order of the saved list.
    const std::vector<std::unique_ptr<Costume>>& myCostume() const { return costumes; }

    /// Sets every total to its neutral value: multipliers 1, chances and area parts 0.
    void InitCostumeBuff();
    /// After a dressing: the upgrade screen shows its prices again with the costumes' discount.
    void AdjustCostumeBuff();
    /// Adds a worn costume's special bonuses that act on the whole restaurant to the totals. A
    /// profit bonus of the hired cat's costume stays with that cat and is left out.
    void AddCostumeBuff(const Costume& costume, bool wornByHiredCat);

    void ProfitAdd_Costume(float value) { profitAdd_Costume += value; }
    void PerfectCooking_Costume(float value) { perfectCooking_Costume += value; }
    void OrderRequire_Costume(float value) { orderRequire_Costume += value; }
    void BigTip_Costume(float value) { bigTip_Costume += value; }
    void MenuUpgradeDiscount_Costume(float value) { menuUpgradeDiscount_Costume -= value; }
    void PantrelDiscount_Costume(float value) { pantrelDiscount_Costume -= value; }
    /// Adds to the kitchen's part, the floor's part, or for any other area to all cats.
    void MakingSpeed_Costume(float value, StageAreaType type);
    void MoveSpeed_Costume(float value, StageAreaType type);
    /// The cooking-speed factor of an area's cats: all cats' total plus the area's part.
    float GetMakingSpeed(StageAreaType type) const;
    float GetMoveSpeed(StageAreaType type) const;

    // The totals; they hold 0 until the first stage start resets them.
    float profitAdd_Costume = 0;
    float makingSpeed_Costume = 0;
    float makingSpeed_Costume_Chef = 0;
    float makingSpeed_Costume_Part = 0;
    float moveSpeed_Costume = 0;
    float moveSpeed_Costume_Chef = 0;
    float moveSpeed_Costume_Part = 0;
    float perfectCooking_Costume = 0;
    float menuUpgradeDiscount_Costume = 0;
    float pantrelDiscount_Costume = 0;
    float orderRequire_Costume = 0;
    float bigTip_Costume = 0;

private:
    std::vector<CostumeDB::CostumeData> totalCostumeData;
    std::vector<CostumeDB::CostumeGradeData> costumeGradeData;
    std::vector<CostumeDB::CostumeLevelData> costumeLevelData;
    std::vector<CostumeDB::BuffTypeData> buffTypeData;
    // Each row by its key, the first of the table where two share one; built by `Init`.
    std::map<int32_t, size_t> costumeAt, gradeAt, buffTypeAt;
    std::map<std::pair<int32_t, int32_t>, size_t> levelAt;
    std::vector<std::unique_ptr<Costume>> costumes;
};

}  // namespace tov
