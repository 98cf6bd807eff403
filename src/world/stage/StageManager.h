#pragma once
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// Holds the areas and stages and the current position, and answers the stage gates through which
/// the rest of the game opens features by progress.
class StageManager : public MonoSingleton<StageManager> {
public:
    /// The current position is exactly (areaCount, stageCount).
    bool CheckStage(int areaCount, int stageCount) const;
    /// The current position is at or after (areaCount, stageCount), area first.
    bool CheckMoreStage(int areaCount, int stageCount) const;
    /// The current area is at most areaCount and the current stage at most stageCount, each number
    /// by itself: at area 1 stage 5, (2, 3) gives false.
    bool CheckLessStage(int areaCount, int stageCount) const;

private:
    static int CurrentArea();
    static int CurrentStage();
};

}  // namespace tov
