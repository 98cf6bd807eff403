#include "commerce/challenge/ChallengeEvent.h"
#include <chrono>
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "world/stage/StageManager.h"

namespace tov {

bool ChallengeEvent::IsOpen() const
{
    const IClock* clock = Platform::Get().clock;
    if (clock == nullptr)
        return false;
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_seconds(seconds(int64_t(clock->NowUtc()))));
    const weekday wd{day};
    const bool weekend = wd == Friday || wd == Saturday || wd == Sunday;
    return weekend && StageManager::Instance().CheckStageIdx(Global::GetDefineIntValue("CHALLENGE_OPEN"));
}

void ChallengeEvent::SetValue(eChallengeType type, int value)
{
    if (!IsOpen())
        return;
    ChallengeSaveData& save = DataManager::GetSaveData().challengeSaveData;
    for (size_t i = 0; i < save.idList.size() && i < save.valueList.size(); ++i)
        if (save.idList[i] == int(type))
            save.valueList[i] += value;
}

void ChallengeEvent::InitStartCheck(bool packageShow)
{
    if (IsOpen() && !packageShow)
        UIHandler::ShowPanel("ChallengeStartPanel");
}

}  // namespace tov
