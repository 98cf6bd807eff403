#pragma once
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The current stage's cooking tables: one per dish, each levelled up to the stage's goal level.
class CookingTableManager : public MonoSingleton<CookingTableManager> {
public:
    /// Every cooking table of the stage has reached the stage's `Max_FLevel` (the levels are
    /// kept in the save, one slot per table).
    bool IsStageComplete() const;
    /// The coins the stage's open cooking tables earn in a second, before the income rate.
    double GetRevenuePerSecond() const;
};

}  // namespace tov
