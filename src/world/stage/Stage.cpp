/*
 * Ties a scene stage to its layout record and finds its area number by searching upwards from the
 * parent object.
 */
#include "world/stage/Stage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/map/MapManager.h"
#include "world/map/StageJsonData.h"
#include "world/stage/Area.h"

namespace tov {

// Defined here, where `StageJsonData` is complete: the header only declares it, and `unique_ptr`
// must delete it.
Stage::Stage() : jsonData(std::make_unique<StageJsonData>()) {}
Stage::~Stage() = default;

int Stage::AreaIndex() const
{
    const Area* area = gameObject().parent() ? gameObject().parent()->GetComponentInParent<Area>() : nullptr;
    return area ? area->index : 0;
}

void Stage::Load() { *jsonData = MapManager::Instance().Load_InGame(AreaIndex(), index); }

void Stage::SetIAPTrm(bool active)
{
    if (tempIapTrm)
        tempIapTrm->gameObject().SetActive(active);
}

}  // namespace tov
