#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class CookingTable;
struct CookingTableJson;

/// The current stage's cooking tables: one per dish, each levelled up to the stage's goal level.
class CookingTableManager : public MonoSingleton<CookingTableManager> {
public:
    /// Every cooking table of the stage has reached the stage's `Max_FLevel` (the levels are
    /// kept in the save, one slot per table).
    bool IsStageComplete() const;

    /// A table that has been unlocked joins the tables that earn.
    void SetOpenTable(CookingTable& _cookingTable);
    int GetOpenTableCount() const;
    /// Coins a second that the unlocked tables earn, one cooking spot each, before the income rate:
    /// what the offline earnings, the lobby offer and the time warp are built on. 0 with none.
    double GetRevenuePerSecond() const;
    /// Start-up step of the kitchen (one frame).
    Routine Init();
    /// Takes the current stage's cooking-table records, one for each dish in menu order (one frame).
    Routine Setting(const std::vector<CookingTableJson>& _cookingTableList);
    /// The stage's tables stop cooking at its end.
    void Stop();
    /// The end of a stage: its tables no longer earn.
    Routine Over();
    /// Pushes the stage gauge (the sum of the table levels over the goal level times the dishes) into
    /// the main screen.
    void UpdateGameGaugeValues() const;
    /// The stage gauge from 0 to 1.
    float GetGameGaugeValue() const;

    /// The cooking tables the current stage's layout holds.
    int stageTableCount = 0;
    /// The tables cook between the stage's set-up and its stop.
    bool cooking = false;

private:
    /// The unlocked tables, in the order they were unlocked.
    std::vector<Ref<CookingTable>> openTableList;
};

}  // namespace tov
