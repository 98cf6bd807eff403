#pragma once

namespace tov {

class Scene;

/// A scene for test builds only: the stage viewer, showing one stage's waypoints, ids and paths
/// with a cat walking them, its unlock boxes and its day-light zones (see `StageViewer`).
void BuildStageViewScene(Scene& scene, int area, int stage);

}  // namespace tov
