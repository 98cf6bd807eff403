#include "services/notification/AppNotification.h"
#include <chrono>
#include "engine/core/Log.h"
#include "foundation/save/DataManager.h"
#include "foundation/util/SUtil.h"

namespace tov {

void AppNotification::CheckNextDays()
{
    GameAccessData& access = DataManager::GetSaveData().userSaveData.accessData;
    // A time of leaving that does not read tells nothing about this return, whatever the date says.
    const auto away = SUtil::GetTimeInterval(SUtil::GetCurrentSaveTime(), access.QuitTime);
    if (!away)
        return;  // the reading logged why; the count stays
    if (!access.DepartedToday())
        access.dailyAppNoticeCount = 0;
    else if (*away >= std::chrono::minutes(returnMinutes))
        ++access.dailyAppNoticeCount;
}

bool AppNotification::StampDeparture()
{
    if (adLayerStarting && adLayerStarting()) {
        Log::Debug("테스트 로직");
        return false;
    }
    if ((adPlaying && adPlaying()) || !DataManager::Instance().loadedJson())
        return false;
    DataManager::GetSaveData().userSaveData.accessData.Save();
    return true;
}

void AppNotification::OnPause(bool pause)
{
    // The reminders that a departure schedules and a return cancels come with the notification
    // service; for now only the stamp is kept.
    if (pause)
        StampDeparture();
}

}  // namespace tov
