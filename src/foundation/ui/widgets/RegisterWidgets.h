#pragma once

namespace tov {

/// Makes the tweened widgets and buttons known to asset files by their class names. The game's
/// assembly calls it once, before it builds any screen.
void RegisterWidgets();

}  // namespace tov
