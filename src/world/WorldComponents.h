#pragma once

namespace tov {

/// Makes the components of the stage world and the world map known to the asset files by their class names.
void RegisterWorldComponents();

}  // namespace tov
