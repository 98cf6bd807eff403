#pragma once

namespace tov {

class Scene;

/// A scene for test builds only: two cats walk to and fro, each dressed from its own list of skins,
/// and bounce with a punch at each end of their walk. It shows the skeletons, the skin composition
/// and the tween sequences at work, away from the game.
void BuildShowcaseScene(Scene& scene);

}  // namespace tov
