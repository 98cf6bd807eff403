/*
 * Fills the ComponentRegistry with the world's component types, each under a text name. The calls
 * do not depend on one another, so their order is free.
 */
#include "world/WorldComponents.h"
#include "engine/asset/Template.h"
#include "world/box/AddBox.h"
#include "world/box/BoxArrow.h"
#include "world/daylight/DayLight.h"
#include "world/daylight/DayLightAction.h"
#include "world/path/BlockItem.h"
#include "world/upgrade/ImmediatelyUpgradeUI.h"
#include "world/upgrade/UpgradePopup.h"
#include "world/upgrade/UpgradeUI.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"
#include "world/worldmap/ExpandPopup.h"
#include "world/worldmap/WorldPanel.h"

namespace tov {

// Each string is what asset files use to name a component, and the compiler does not check it
// against them. Renaming a class here therefore means keeping the old string or changing the asset
// files too.
void RegisterWorldComponents()
{
    ComponentRegistry::Register<BoxArrow>("BoxArrow");
    ComponentRegistry::Register<BlockItem>("BlockItem");
    // The concrete boxes are registered one by one; the shared base AddBox has no entry of its
    // own.
    ComponentRegistry::Register<CatBox>("CatBox");
    ComponentRegistry::Register<TableBox>("TableBox");
    ComponentRegistry::Register<CookingBox>("CookingBox");
    ComponentRegistry::Register<DayLight>("DayLight");
    ComponentRegistry::Register<DayLightSprite>("DayLightSprite");
    ComponentRegistry::Register<DayLightAction>("DayLightAction");
    ComponentRegistry::Register<StageClearUI>("StageClearUI");
    ComponentRegistry::Register<StageStartUI>("StageStartUI");
    ComponentRegistry::Register<WorldPanel>("WorldPanel");
    ComponentRegistry::Register<ExpandPopup>("ExpandPopup");
    ComponentRegistry::Register<UpgradePopup>("UpgradePopup");
    ComponentRegistry::Register<UpgradeUI>("UpgradeUI");
    ComponentRegistry::Register<ImmediatelyUpgradeUI>("ImmediatelyUpgradeUI");
}

}  // namespace tov
