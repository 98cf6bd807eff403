#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "world/stage/AreaData.h"
#include "world/stage/StageData.h"

namespace tov {

class Area;
class Scene;
class Stage;

/// Makes the scene's areas and stages from the "Area" and "Stage" rows: under one root object, an
/// object with an `Area` for each "Area" row (row i is area i + 1) and below it an inactive object with
/// a `Stage` for each of the area's "Stage" rows, by stage number, filled from the stage's own file
/// when it is first played (`FurnishStage`). Every stage has its waypoint root, scenery root and
/// camera marker even when its file is missing, so that a broken stage is a content error and never
/// a missing object.
std::vector<Ref<Area>> BuildStageWorld(Scene& scene, const std::vector<AreaData>& areas,
                                       const std::vector<StageData>& stages);
/// Builds a stage's furniture, waypoints and spots from its file, once; false when the file cannot
/// be used (the error is logged).
bool FurnishStage(Stage& stage);

}  // namespace tov
