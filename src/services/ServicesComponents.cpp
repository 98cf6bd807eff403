#include "services/ServicesComponents.h"
#include "engine/asset/Template.h"
#include "services/promotion/CrossPromotionPopup.h"
#include "services/settings/GameQuitPopup.h"
#include "services/update/UpdateNoticePopup.h"

namespace tov {

void RegisterServicesComponents()
{
    ComponentRegistry::Register<UpdateNoticePopup>("UpdateNoticePopup");
    ComponentRegistry::Register<CrossPromotionPopup>("CrossPromotionPopup");
    ComponentRegistry::Register<GameQuitPopup>("GameQuitPopup");
}

}  // namespace tov
