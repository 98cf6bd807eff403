#include "service/ServiceComponents.h"
#include "engine/asset/Template.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/Food.h"
#include "service/cooking/NewMenuRewardPopup.h"
#include "service/guest/AnimalGuest.h"
#include "service/guest/CarGuest.h"
#include "service/guest/GuestUI.h"

namespace tov {

void RegisterServiceComponents()
{
    ComponentRegistry::Register<NewMenuRewardPopup>("NewMenuRewardPopup");
    ComponentRegistry::Register<CookingTable>("CookingTable");
    ComponentRegistry::Register<Food>("Food");
    ComponentRegistry::Register<AnimalGuest>("AnimalGuest");
    ComponentRegistry::Register<CarGuest>("CarGuest");
    ComponentRegistry::Register<GuestUI>("GuestUI");
}

}  // namespace tov
