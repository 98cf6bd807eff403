#pragma once

namespace tov {

class Scene;
class GameApp;

/// Builds the game scene: the camera, the sound service, the UI canvas with every screen, and the
/// data manager whose data chain then brings up the title.
void BuildGameScene(Scene& scene);

}  // namespace tov

namespace tov {

/// Passes the app's going to the background, coming back and quitting to the game scene's data
/// manager, which keeps the save file.
void ConnectGameScene(GameApp& app);

}  // namespace tov
