/*
 * Replaces its base class's costume-based speed and values with plain ones. SetSkeleton dresses
 * the cat without costumes, so CostumeDataSetting must follow to show them.
 */
#include "service/cat/StaffCat.h"
#include "service/cat/CatManager.h"

namespace tov {

void StaffCat::SetMoveData() { moveSpeed = CatManager::Instance().GetMoveSpeed(areaType); }

void StaffCat::ValueSetting()
{
    makingSpeed = 1;
    perfectCook = 0;
    immediateCook = 0;
    profitability = 1;
}

void StaffCat::SetSkeleton(const std::string& _skeleton)
{
    body = _skeleton;
    bodySkin = _skeleton;
    Dress({});
}

}  // namespace tov
