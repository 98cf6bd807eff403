/*
 * Gives a cook fixed work values that no costume changes, while its speed is looked up by its
 * area.
 */
#include "service/cat/ChefCat.h"
#include "service/cat/CatManager.h"

namespace tov {

void ChefCat::SetMoveData() { moveSpeed = CatManager::Instance().GetMoveSpeed(areaType); }

void ChefCat::ValueSetting()
{
    Dress({"head/head_303", "cloth/cloth_304"});
    makingSpeed = 1;
    perfectCook = 0;
    immediateCook = 0;
    profitability = 1;
}

}  // namespace tov
