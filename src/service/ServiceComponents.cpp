#include "service/ServiceComponents.h"
#include "engine/asset/Template.h"
#include "service/cooking/NewMenuRewardPopup.h"

namespace tov {

void RegisterServiceComponents()
{
    ComponentRegistry::Register<NewMenuRewardPopup>("NewMenuRewardPopup");
}

}  // namespace tov
