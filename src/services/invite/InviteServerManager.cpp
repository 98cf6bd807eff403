/*
 * Judges the day by the stored departure, so it has to run before a new departure is stamped over
 * it.
 */
#include "services/invite/InviteServerManager.h"
#include "foundation/save/DataManager.h"

namespace tov {

void InviteServerManager::CheckDay()
{
    SaveData& save = DataManager::GetSaveData();
    if (!save.userSaveData.accessData.DepartedToday())
        save.friendInviteSaveData.todayInviteCount = 0;
}

}  // namespace tov
