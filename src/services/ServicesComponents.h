#pragma once

namespace tov {

/// Makes the components of the platform services and the account known to the asset files by their class names.
void RegisterServicesComponents();

}  // namespace tov
