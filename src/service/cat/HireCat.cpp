#include "service/cat/HireCat.h"
#include "service/cat/CatManager.h"

namespace tov {

void HireCat::SetMoveData()
{
    moveSpeed = CatManager::Instance().GetMoveSpeed(areaType) * moveSpeed_CostumeValue;
}

void HireCat::ValueSetting()
{
    makingSpeed = makingSpeed_CostumeValue;
    perfectCook = perfectFood_CostumeValue;
    immediateCook = instantFood_CostumeValue;
    profitability = 1;
}

}  // namespace tov
