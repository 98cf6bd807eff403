/*
 * Ties each component class listed below to the string under which ComponentRegistry knows it.
 * Nothing here runs by itself: the strings become known when the one function is called, so that
 * call has to come before the first asset file naming one of these components is loaded.
 */
#include "progression/ProgressionComponents.h"
#include "engine/asset/Template.h"
#include "progression/boost/BuffTimerUI.h"
#include "progression/boost/EfficientPopup.h"
#include "progression/boost/PromotionCancelPopup.h"
#include "progression/boost/SpeedItemInfoPopup.h"
#include "progression/collection/CollectionPopup.h"
#include "progression/collection/CollectionUI.h"
#include "progression/costume/BuffUI.h"
#include "progression/costume/CostumeInfoPopup.h"
#include "progression/costume/CostumeItemInfoPopup.h"
#include "progression/costume/CostumePanel.h"
#include "progression/costume/CostumeUpgradePopup.h"
#include "progression/cutscene/CutScenePanel.h"
#include "progression/hire/ExtendPopup.h"
#include "progression/hire/HireCatPopup.h"
#include "progression/hire/HireCostumeDetailPopup.h"
#include "progression/hire/HirePopup.h"
#include "progression/tutorial/ContentsButton.h"
#include "progression/tutorial/WorldDialogUI.h"
#include "progression/visitcat/VisitCat.h"
#include "progression/visitcat/VisitCatPopup.h"

namespace tov {

void RegisterProgressionComponents()
{
    // The type argument and the string are unrelated as far as the compiler knows, so a misspelt
    // string still builds. The string is what has to match the asset files: a class renamed in C++
    // can keep its old string, while changing the string means changing the files with it.
    ComponentRegistry::Register<CostumeItemInfoPopup>("CostumeItemInfoPopup");
    ComponentRegistry::Register<BuffTimerUI>("BuffTimerUI");
    ComponentRegistry::Register<ContentsButton>("ContentsButton");
    ComponentRegistry::Register<WorldDialogUI>("WorldDialogUI");
    ComponentRegistry::Register<EfficientPopup>("EfficientPopup");
    ComponentRegistry::Register<PromotionCancelPopup>("PromotionCancelPopup");
    ComponentRegistry::Register<SpeedItemInfoPopup>("SpeedItemInfoPopup");
    ComponentRegistry::Register<CollectionPopup>("CollectionPopup");
    ComponentRegistry::Register<CollectionUI>("CollectionUI");
    ComponentRegistry::Register<BuffUI>("BuffUI");
    ComponentRegistry::Register<CostumeInfoPopup>("CostumeInfoPopup");
    ComponentRegistry::Register<CostumePanel>("CostumePanel");
    ComponentRegistry::Register<CostumeUpgradePopup>("CostumeUpgradePopup");
    ComponentRegistry::Register<CutScenePanel>("CutScenePanel");
    ComponentRegistry::Register<ExtendPopup>("ExtendPopup");
    ComponentRegistry::Register<HireCatPopup>("HireCatPopup");
    ComponentRegistry::Register<HireCostumeDetailPopup>("HireCostumeDetailPopup");
    ComponentRegistry::Register<HirePopup>("HirePopup");
    ComponentRegistry::Register<VisitCatPopup>("VisitCatPopup");
    // A further component needs both its header among the includes, because the template is
    // instantiated with the complete class, and a line in this list.
    ComponentRegistry::Register<VisitCat>("VisitCat");
}

}  // namespace tov
