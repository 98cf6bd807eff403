#include "progression/ProgressionComponents.h"
#include "engine/asset/Template.h"
#include "progression/boost/BuffTimerUI.h"
#include "progression/costume/CostumeItemInfoPopup.h"
#include "progression/tutorial/ContentsButton.h"

namespace tov {

void RegisterProgressionComponents()
{
    ComponentRegistry::Register<CostumeItemInfoPopup>("CostumeItemInfoPopup");
    ComponentRegistry::Register<BuffTimerUI>("BuffTimerUI");
    ComponentRegistry::Register<ContentsButton>("ContentsButton");
}

}  // namespace tov
