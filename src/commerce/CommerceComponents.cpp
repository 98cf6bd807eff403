#include "commerce/CommerceComponents.h"
#include "engine/asset/Template.h"
#include "commerce/offline/OfflinePopup.h"
#include "commerce/shop/ItemInfoPopup.h"
#include "commerce/shop/PackagePanel.h"

namespace tov {

void RegisterCommerceComponents()
{
    ComponentRegistry::Register<PackagePanel>("PackagePanel");
    ComponentRegistry::Register<OfflinePopup>("OfflinePopup");
    ComponentRegistry::Register<ItemInfoPopup>("ItemInfoPopup");
}

}  // namespace tov
