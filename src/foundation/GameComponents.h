#pragma once

namespace tov {

/// Makes every game component known to the asset files by its class name. Idempotent.
void RegisterGameComponents();

}  // namespace tov
