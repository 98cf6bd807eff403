#pragma once

namespace tov {

/// Makes the components of staff, costumes, collection, boosts and the tutorial known to the asset files by their class names.
void RegisterProgressionComponents();

}  // namespace tov
