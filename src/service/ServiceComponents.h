#pragma once

namespace tov {

/// Makes the components of the restaurant's service known to the asset files by their class names.
void RegisterServiceComponents();

}  // namespace tov
