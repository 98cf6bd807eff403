#pragma once

namespace tov {

/// Whether a stage is being played.
enum class GameState { Playing = 0, NotPlaying = 1 };

}  // namespace tov
