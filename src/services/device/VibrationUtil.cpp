#include "services/device/VibrationUtil.h"
#include "foundation/save/DataManager.h"
#include "platform/Platform.h"
#include "platform/Vibrator.h"

namespace tov {

void VibrationUtil::Init() { bound = true; }

IVibrator* VibrationUtil::Bound() { return bound ? Platform::Get().vibrator : nullptr; }

void VibrationUtil::Vibrate(int64_t milliseconds)
{
    if (!DataManager::GetSaveData().userSaveData.settingData.Vibration)
        return;
    // Before the data chain has bound the vibrator there is nothing to move.
    if (IVibrator* vibrator = Bound())
        vibrator->Vibrate(milliseconds);
}

bool VibrationUtil::HasVibrator()
{
    const IVibrator* vibrator = Bound();
    return vibrator && vibrator->HasVibrator();
}

}  // namespace tov
