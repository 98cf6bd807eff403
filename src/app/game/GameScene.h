#pragma once

namespace tov {

class Scene;

/// Builds the game scene: the camera, the sound service, the UI canvas with every screen, and the
/// data manager whose data chain then brings up the title.
void BuildGameScene(Scene& scene);

}  // namespace tov
