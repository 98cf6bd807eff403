#include "progression/boost/EfficientSystem.h"
#include "foundation/save/DataManager.h"

namespace tov {

const EfficientSystemSaveData& EfficientSystem::esSD()
{
    return DataManager::GetSaveData().efficientSystemSaveData;
}

bool EfficientSystem::WingsRun() { return esSD().speedBuffTime > 0; }

float EfficientSystem::GetTotalBoosterRate() const
{
    float rate = 1;
    if (esSD().boosterTime > 0)
        rate *= boosterRate;
    if (esSD().bigBoosterTime > 0)
        rate *= bigBoosterRate;
    return rate;
}

float EfficientSystem::GetMakeSpeedRate() const { return WingsRun() ? makeSpeedRate : 1.f; }
float EfficientSystem::GetCatsMoveSpeedRate() const { return WingsRun() ? catsMoveSpeedRate : 1.f; }
float EfficientSystem::GetGuestsMoveSpeedRate() const { return WingsRun() ? guestsMoveSpeedRate : 1.f; }

}  // namespace tov
