#include "progression/hire/HireSystem.h"
#include "foundation/save/DataManager.h"

namespace tov {

bool HireSystem::IsHiring() const
{
    return DataManager::GetSaveData().hireSystemSaveData.remainHireTime > 0 && (hireRoutine || extendRoutine);
}

bool HireSystem::CanHire() const
{
    return DataManager::GetSaveData().hireSystemSaveData.remainHireCoolTime <= 0 && !IsHiring()
        && !hireCoolRoutine;
}

}  // namespace tov
