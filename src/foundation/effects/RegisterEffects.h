#pragma once

namespace tov {

/// Makes the effect manager and every effect class known to asset files by their class names.
void RegisterEffects();

}  // namespace tov
