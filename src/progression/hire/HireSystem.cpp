/*
 * Keeps the clocks of the timed hire. The seconds left live in the save, while the flags for a
 * running countdown live in this object, so a hire counts as running only when both agree. Init
 * ages the saved seconds and Over drops the flags.
 */
#include "progression/hire/HireSystem.h"
#include <algorithm>
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "foundation/game/GameManager.h"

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

Routine HireSystem::Init()
{
    constexpr float kSecondsPerMinute = 60;
    hireTime = float(Global::GetDefineIntValue("STAFF_HIRE_TIME")) * kSecondsPerMinute;
    hireCoolTime = float(Global::GetDefineIntValue("STAFF_HIRE_COOLTIME")) * kSecondsPerMinute;
    HireSystemSaveData& hire = DataManager::GetSaveData().hireSystemSaveData;
    const float away = GameManager::HasInstance() ? float(GameManager::Instance().passedTime) : 0.0f;
    // Clamped at zero: 100 seconds left and 250 away give 0, not -150. Without a GameManager, away
    // is 0.
    hire.remainHireTime = std::max(0.0f, hire.remainHireTime - away);
    hire.reaminExtendTime = std::max(0.0f, hire.reaminExtendTime - away);
    hire.remainHireCoolTime = std::max(0.0f, hire.remainHireCoolTime - away);
    co_await NextFrame{};
}

Routine HireSystem::Setting() { co_await NextFrame{}; }

Routine HireSystem::Over()
{
    hireRoutine = false;
    extendRoutine = false;
    hireCoolRoutine = false;
    co_await NextFrame{};
}

}  // namespace tov
