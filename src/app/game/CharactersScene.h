#pragma once

namespace tov {

class Scene;

/// A scene for test builds only: every cat body and every animal guest, one row per animation,
/// and the cars of the drive-through from each side and through their turns. It shows the rigs,
/// skins and pictures beside one another, away from the game.
void BuildCharactersScene(Scene& scene);

}  // namespace tov
