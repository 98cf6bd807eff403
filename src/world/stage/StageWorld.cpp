#include "world/stage/StageWorld.h"
#include <algorithm>
#include <string>
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "world/map/MapSaverUtility.h"
#include "world/map/StageFileLoader.h"
#include "world/stage/Area.h"
#include "world/stage/Stage.h"

namespace tov {
namespace {
constexpr const char* kWorldRoot = "Stages";

Stage& MakeStage(Scene& scene, GameObject& area, int areaIndex, int stageIndex)
{
    GameObject& object
        = scene.Create("Stage_" + std::to_string(areaIndex) + "_" + std::to_string(stageIndex), &area);
    // Built switched off: only the stage being played is active, and its set-up happens then.
    object.SetActive(false);
    Stage& stage = object.AddComponent<Stage>();
    stage.index = stageIndex;
    stage.WayRoot = &scene.Create("WayRoot", &object);
    stage.PropRoot = &scene.Create("PropRoot", &object);
    stage.cameraTrm = &scene.Create("CameraPoint", &object).transform();
    // The file is read now, so that a missing or faulty one is a content error at start-up as
    // before, and built now when it is faulty; a sound one is built the first time the stage is
    // played (`FurnishStage`), so that the world's other stages hold none of their objects.
    const auto read = MapSaverUtility::TryLoadStageFile(areaIndex, stageIndex);
    if (!read.data || !read.errors.empty()) {
        stage.furnished = true;
        if (read.data)
            StageFileLoader::Build(stage, *read.data, MapSaverUtility::StageFileName(areaIndex, stageIndex));
    }
    return stage;
}
}  // namespace

bool FurnishStage(Stage& stage)
{
    if (stage.furnished)
        return true;
    stage.furnished = true;
    return StageFileLoader::Load(stage, stage.AreaIndex(), stage.index);
}

std::vector<Ref<Area>> BuildStageWorld(Scene& scene, const std::vector<AreaData>& areas,
                                       const std::vector<StageData>& stages)
{
    GameObject& root = scene.Create(kWorldRoot);
    std::vector<Ref<Area>> list;
    for (size_t i = 0; i < areas.size(); ++i) {
        const int areaIndex = int(i) + 1;
        GameObject& object = scene.Create("Area_" + std::to_string(areaIndex), &root);
        Area& area = object.AddComponent<Area>();
        area.index = areaIndex;
        std::vector<int> numbers;
        for (const StageData& row : stages)
            if (row.Area == areaIndex && std::ranges::find(numbers, row.Stage) == numbers.end())
                numbers.push_back(row.Stage);
        std::ranges::sort(numbers);
        for (int number : numbers)
            MakeStage(scene, object, areaIndex, number);
        area.Init();
        list.emplace_back(area);
    }
    return list;
}

}  // namespace tov
