#include "service/ServiceComponents.h"
#include "engine/asset/Template.h"
#include "service/cat/ChefCat.h"
#include "service/cat/HireCat.h"
#include "service/cat/MasterCat.h"
#include "service/cat/PartTimeCat.h"
#include "service/cat/StaffCat.h"
#include "service/cooking/NewMenuRewardPopup.h"

namespace tov {

void RegisterServiceComponents()
{
    ComponentRegistry::Register<NewMenuRewardPopup>("NewMenuRewardPopup");
    ComponentRegistry::Register<ChefCat>("ChefCat");
    ComponentRegistry::Register<PartTimeCat>("PartTimeCat");
    ComponentRegistry::Register<MasterCat>("MasterCat");
    ComponentRegistry::Register<StaffCat>("StaffCat");
    ComponentRegistry::Register<HireCat>("HireCat");
}

}  // namespace tov
