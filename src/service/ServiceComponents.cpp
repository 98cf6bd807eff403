/*
 * Ties each component class of the service to the string that asset files use for it, so this has
 * to run before a template naming one of them is built.
 */
#include "service/ServiceComponents.h"
#include "engine/asset/Template.h"
#include "service/cooking/CookGemCanvas.h"
#include "service/cooking/CookingStar.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingUI.h"
#include "service/cooking/Food.h"
#include "service/dining/Tip.h"
#include "service/cat/ChefCat.h"
#include "service/cat/HireCat.h"
#include "service/cat/MasterCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cat/StaffCat.h"
#include "service/cooking/NewMenuRewardPopup.h"
#include "service/guest/AnimalGuest.h"
#include "service/guest/CarGuest.h"
#include "service/guest/GuestUI.h"

namespace tov {

void RegisterServiceComponents()
{
    // The string is the key, not the C++ type: a renamed class keeps its assets working as long as
    // its string stays the same.
    ComponentRegistry::Register<NewMenuRewardPopup>("NewMenuRewardPopup");
    ComponentRegistry::Register<CookingTable>("CookingTable");
    ComponentRegistry::Register<CookingUI>("CookingUI");
    ComponentRegistry::Register<CookingStar>("CookingStar");
    ComponentRegistry::Register<CookGemCanvas>("CookGemCanvas");
    ComponentRegistry::Register<Food>("Food");
    ComponentRegistry::Register<Tip>("Tip");
    ComponentRegistry::Register<AnimalGuest>("AnimalGuest");
    ComponentRegistry::Register<CarGuest>("CarGuest");
    ComponentRegistry::Register<GuestUI>("GuestUI");
    // Cat itself has no entry: its ValueSetting is pure virtual, so no object of it can be made
    // and a template has to name a concrete kind.
    ComponentRegistry::Register<ChefCat>("ChefCat");
    ComponentRegistry::Register<PartTimeCat>("PartTimeCat");
    ComponentRegistry::Register<MasterCat>("MasterCat");
    ComponentRegistry::Register<StaffCat>("StaffCat");
    ComponentRegistry::Register<HireCat>("HireCat");
}

}  // namespace tov
