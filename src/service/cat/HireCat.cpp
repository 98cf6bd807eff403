#include "service/cat/HireCat.h"
#include "service/cat/CatManager.h"

namespace tov {

void HireCat::SetMoveData()
{
    TakeCostumeMoveData(*this);
}

void HireCat::ValueSetting()
{
    TakeCostumeValues(*this);
}

}  // namespace tov
