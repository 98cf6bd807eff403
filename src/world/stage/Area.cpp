/*
 * Collects the stages found below an area, switched-off ones included, and fills `stageList` in
 * order of their `index`.
 */
#include "world/stage/Area.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "world/stage/Stage.h"

namespace tov {

void Area::Init()
{
    std::vector<Stage*> found;
    gameObject().GetComponentsInChildren(found, true);
    std::ranges::sort(found, {}, [](const Stage* s) { return s->index; });
    stageList.assign(found.begin(), found.end());
}

}  // namespace tov
