#include "service/ServiceComponents.h"
#include "engine/asset/Template.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/Food.h"
#include "service/cooking/NewMenuRewardPopup.h"

namespace tov {

void RegisterServiceComponents()
{
    ComponentRegistry::Register<NewMenuRewardPopup>("NewMenuRewardPopup");
    ComponentRegistry::Register<CookingTable>("CookingTable");
    ComponentRegistry::Register<Food>("Food");
}

}  // namespace tov
