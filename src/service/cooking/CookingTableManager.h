#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class CookingTable;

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
    /// The end of a stage: its tables no longer earn.
    Routine Over();

private:
    /// The unlocked tables, in the order they were unlocked.
    std::vector<Ref<CookingTable>> openTableList;
};

}  // namespace tov
