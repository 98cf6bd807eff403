#pragma once
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The current stage's upgrades: set up for each stage, and the bought ones replayed from the save.
class UpgradeManager : public MonoSingleton<UpgradeManager> {
public:
    /// Start-up step (one frame).
    Routine Init();
    /// The stage's upgrade list (one frame).
    Routine Setting();
    /// Replays the upgrades bought in this stage, in the order they were bought.
    Routine LoadSaveData();
    /// Forgets the stage's upgrades (one frame).
    Routine Over();

    /// A staff cat joined during the stage: it takes the first unbought row of that kind.
    void DisableUpgrade(int type);
    /// An unbought row of the master cat's kind is left.
    bool RemainUpgrade() const;

    /// How many bought upgrades the last `LoadSaveData` replayed.
    int replayedCount = 0;
};

}  // namespace tov
