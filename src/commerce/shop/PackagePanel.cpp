#include "commerce/shop/PackagePanel.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"

namespace tov {

void PackagePanel::Bind(const Layout& layout) { exitButton = layout.Get<Button>("exitButton"); }

}  // namespace tov
