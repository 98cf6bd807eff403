#pragma once

namespace tov {

class Scene;
class GameApp;

/// Builds the game scene: the camera, the sound service, the UI canvas with every screen, and the
/// data manager whose data chain then brings up the title.
void BuildGameScene(Scene& scene);

/// Builds the game scene again (a load of the progress from the cloud does), once the rewards still
/// flying to their counters are paid.
void ReloadGameScene(Scene& scene);

}  // namespace tov

namespace tov {

/// Passes the app's going to the background, coming back and quitting to the game scene's data
/// manager, which keeps the save file.
void ConnectGameScene(GameApp& app);

}  // namespace tov
