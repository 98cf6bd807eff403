#pragma once
#include <functional>
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"
#include "world/stage/AreaData.h"
#include "world/stage/StageData.h"

namespace tov {

class Area;
class Stage;

/// Holds the areas and stages and the current position (area and stage, both from 1): it builds the
/// current stage, tears it down and moves on, pays a cleared stage's reward once, and answers the
/// stage gates through which the rest of the game opens features by progress.
class StageManager : public MonoSingleton<StageManager> {
public:
    static constexpr const char* areaTableName = "Area";
    static constexpr const char* stageTableName = "Stage";

    /// Start-up: the rows, the saved position, then the managers' own start-up steps.
    Routine StageDataInit();
    /// Builds the current stage.
    Routine LevelSetting();
    /// Tears the current stage down.
    Routine LevelOver();
    /// Moves the position on by one stage (or to the next area); only while `CheckLastStage()` is false.
    Routine NextLevel();

    void AreaStageSettingData();
    /// Pays the current stage's reward, once per stage.
    void GetStageReward();

    /// The current position is exactly (areaCount, stageCount).
    bool CheckStage(int areaCount, int stageCount) const;
    /// The current position is at or after (areaCount, stageCount), area first.
    bool CheckMoreStage(int areaCount, int stageCount) const;
    /// The current area is at most areaCount and the current stage at most stageCount, each number
    /// by itself: at area 1 stage 5, (2, 3) gives false.
    bool CheckLessStage(int areaCount, int stageCount) const;
    /// The "Stage" row with this `Idx` has been reached.
    bool CheckStageIdx(int idx) const;
    /// The current stage is the last stage of the last area.
    bool CheckLastStage() const;
    bool CheckLastStage(int areaCount, int stageCount) const;

    std::vector<AreaData> areaData;
    std::vector<StageData> stageData;
    std::vector<AreaGameData> areaGameDataList;
    /// The scene's areas: position i is area number i + 1.
    std::vector<Ref<Area>> areaList;
    int currentAreaCount = 1;
    int totalAreaCount = 0;
    int currentStageCount = 1;
    int totalStageCount = 0;
    /// The stage being played (null before the first is built).
    Ref<Stage> currentStage;
    AreaGameData currentAreaData;
    /// The current area's rows by stage number: position i holds stage i + 1 (an empty row where the
    /// table has none).
    std::vector<StageData> currentAreaStageDataList;
    StageData currentStageData;

    /// Told the name of each step of a stage's start-up, build and teardown as it begins
    /// ("AStarManager.Setting"), for tools and tests that follow the sequence.
    std::function<void(const char*)> stepObserver;

protected:
    void Awake() override;

private:
    const StageData* FindRow(int area, int stage) const;
    /// The scene's stage at this position, or null.
    Stage* FindStage(int area, int stage) const;
    /// Says, as content errors, where the areas, their stages and the rows disagree.
    void CheckWorld() const;
    /// Orders every active picture of the stage's scenery by its height.
    static void OrderScenery(const Stage& stage);
    void Step(const char* name) const;
    bool initialised = false;
};

}  // namespace tov
