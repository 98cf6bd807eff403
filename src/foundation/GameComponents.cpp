/*
 * Fills the component registry that links the names used in asset files to C++ classes. One call
 * registers the widgets and effects, then the components listed here, then those of each floor
 * through its own function.
 */
#include "foundation/GameComponents.h"
#include "commerce/CommerceComponents.h"
#include "engine/asset/Template.h"
#include "foundation/debug/CheatUI.h"
#include "foundation/effects/RegisterEffects.h"
#include "foundation/main/CookingTablePreviewUI.h"
#include "foundation/main/GuideUI.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/startup/ContentErrorPanel.h"
#include "foundation/startup/NextStagePanel.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/widgets/RegisterWidgets.h"
#include "foundation/util/BigIntTest.h"
#include "progression/ProgressionComponents.h"
#include "service/ServiceComponents.h"
#include "services/ServicesComponents.h"
#include "world/WorldComponents.h"

namespace tov {

void RegisterGameComponents()
{
    RegisterWidgets();
    RegisterEffects();
    // The string is the name that asset files use, and it does not follow the class when that is
    // renamed. Changing it here cuts off the assets that still use the old one.
    ComponentRegistry::Register<CheatUI>("CheatUI");
    ComponentRegistry::Register<UIHandler>("UIHandler");
    ComponentRegistry::Register<DataManager>("DataManager");
    ComponentRegistry::Register<TitlePanel>("TitlePanel");
    ComponentRegistry::Register<NextStagePanel>("NextStagePanel");
    ComponentRegistry::Register<ContentErrorPanel>("ContentErrorPanel");
    ComponentRegistry::Register<InGamePanel>("InGamePanel");
    ComponentRegistry::Register<GuideUI>("GuideUI");
    ComponentRegistry::Register<CookingTablePreviewUI>("CookingTablePreviewUI");
    ComponentRegistry::Register<BigIntTest>("BigIntTest");
    // Each floor registers its own classes, so that work on one floor leaves this list alone.
    RegisterWorldComponents();
    // This and RegisterServicesComponents are two functions with nearly the same name, from the
    // `service` and `services` folders; both calls are needed.
    RegisterServiceComponents();
    RegisterProgressionComponents();
    RegisterCommerceComponents();
    RegisterServicesComponents();
}

}  // namespace tov
