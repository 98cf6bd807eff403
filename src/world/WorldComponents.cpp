#include "world/WorldComponents.h"
#include "engine/asset/Template.h"
#include "world/box/BoxArrow.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {

void RegisterWorldComponents()
{
    ComponentRegistry::Register<BoxArrow>("BoxArrow");
    ComponentRegistry::Register<StageClearUI>("StageClearUI");
    ComponentRegistry::Register<StageStartUI>("StageStartUI");
}

}  // namespace tov
