/*
 * Looks the step up in the save's list, and for a new one builds a single key-value event for both
 * event loggers, while attribution gets the bare number.
 */
#include "services/analytics/FunnelLogger.h"
#include <algorithm>
#include <fmt/format.h>
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "services/analytics/AppsFlyerLogger.h"
#include "services/analytics/SFirebaseSystem.h"
#include "services/analytics/TDLogger.h"

namespace tov {

void FunnelLogger::LogPlayerFunnel(int16_t id)
{
    auto& logged = DataManager::GetSaveData().tutorialSaveData.loggedFunnelList;
    if (std::ranges::find(logged, id) != logged.end())
        return;
    logged.push_back(id);
    // Padded to four digits: step 7 is sent as "0007", and a five-digit id keeps all its digits.
    const std::vector<std::string> param{"Tutorial_Funnel", fmt::format("{:04}", id)};
    const std::string name = fmt::format("s{}_player_funnel", Global::LogVersion);
    SFirebaseSystem::EventLog(name, param);
    TDLogger::LogTDEvent(name, param);
    AppsFlyerLogger::Instance().LogPlayerFunnel(id);
}

}  // namespace tov
