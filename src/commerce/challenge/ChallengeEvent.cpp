/*
 * Drives the weekend challenge from a routine that ticks once a second. Each tick first brings the
 * stored weekend up to date, then shows or hides the main screen's button, and only while the
 * challenge is open adds progress and refreshes the countdown. Progress lives in the challenge
 * section of the save, which SetValue, the tick and the start check all share. All day arithmetic
 * is in UTC.
 */
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/challenge/ChallengeInGameButton.h"
#include "commerce/challenge/ChallengeSaveData.h"
#include "commerce/challenge/ChallengeStartPanel.h"
#include "commerce/event/EventManager.h"
#include "commerce/shop/PackagePanel.h"
#include "engine/core/Log.h"
#include "foundation/data/Global.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

constexpr double kTickSeconds = 1;
// Days from a weekend day back to its Friday and on to the Monday that ends it.
constexpr int kFridayOffset = 5, kMondayOffset = 8, kSundayIndex = 7;

ChallengeInGameButton* MainScreenButton()
{
    if (!UIHandler::HasInstance())
        return nullptr;
    InGamePanel* panel = UIHandler::GetPanel<InGamePanel>();
    return panel ? panel->challengeUI : nullptr;
}

}  // namespace

std::chrono::sys_seconds ChallengeEvent::NowUtc()
{
    const IClock* clock = Platform::Get().clock;
    // Without a clock the time is the epoch, 1970-01-01, a Thursday, so EventDayCheck treats it as
    // no weekend day and stores nothing.
    const double now = clock ? clock->NowUtc() : 0;
    return std::chrono::sys_seconds(std::chrono::seconds(int64_t(now)));
}

Routine ChallengeEvent::Init()
{
    saveData = &DataManager::GetSaveData().challengeSaveData;
    StopRoutine(gameTimer);
    // The old timer is stopped before this one starts, as two timers would count playing time
    // twice.
    gameTimer = StartRoutine(GameTimer());
    co_await NextFrame{};
}

bool ChallengeEvent::IsOpen() const
{
    if (Platform::Get().clock == nullptr)
        return false;
    using namespace std::chrono;
    const weekday wd{floor<days>(NowUtc())};
    const bool weekend = wd == Friday || wd == Saturday || wd == Sunday;
    return weekend && StageManager::Instance().CheckStageIdx(Global::GetDefineIntValue("CHALLENGE_OPEN"));
}

void ChallengeEvent::SetValue(eChallengeType type, int value)
{
    if (!IsOpen())
        return;
    ChallengeSaveData& save = DataManager::GetSaveData().challengeSaveData;
    // The two lists are parallel, so the shorter one bounds the loop. There is no early exit: each
    // entry with this kind gets the value.
    for (size_t i = 0; i < save.idList.size() && i < save.valueList.size(); ++i)
        if (save.idList[i] == int(type))
            save.valueList[i] += value;
}

void ChallengeEvent::InitStartCheck(bool packageShow)
{
    if (!IsOpen())
        return;
    // The page tells the time left as it opens.
    if (saveData == nullptr)
        saveData = &DataManager::GetSaveData().challengeSaveData;
    // This comes before endDay is read, so that the time left belongs to the current weekend and
    // not to an earlier one.
    EventDayCheck();
    auto* start = UIHandler::GetPanel<ChallengeStartPanel>();
    if (const auto end = ChallengeSaveData::ParseDay(saveData->endDay); start && end)
        start->UISet(double((*end - NowUtc()).count()));
    // An offer page that opened at start-up comes first; leaving it leads to the challenge.
    if (packageShow) {
        if (auto* package = UIHandler::GetPanel<PackagePanel>())
            package->prevPanel = start;
        return;
    }
    UIHandler::ShowPanel("ChallengeStartPanel");
}

void ChallengeEvent::EventDayCheck()
{
    using namespace std::chrono;
    const unsigned w = weekday{floor<days>(NowUtc())}.c_encoding();
    if (w >= 1 && w <= 4)
        return;
    // Sunday is encoded as 0 and is moved to 7 to follow Friday 5 and Saturday 6. On a Sunday the
    // start is then 5 - 7 = -2 days, the Friday, and the end 8 - 7 = 1 day, the Monday.
    const int k = w == 0 ? kSundayIndex : int(w);
    const sys_days start = EventManager::GetUTCDay(kFridayOffset - k);
    const sys_days end = EventManager::GetUTCDay(kMondayOffset - k);
    // DayCheck does the storing and clearing itself; its result only decides whether to log.
    if (saveData && saveData->DayCheck(start, end))
        Log::Debug("dadf");
}

void ChallengeEvent::Tick()
{
    if (saveData == nullptr)
        saveData = &DataManager::GetSaveData().challengeSaveData;
    // A new weekend has to clear the old progress before this tick adds any, or the first point
    // and the first counted day would be wiped.
    EventDayCheck();
    const bool open = IsOpen();
    ChallengeInGameButton* button = MainScreenButton();
    if (button)
        button->Setting(open);
    if (!open)
        return;
    // One point per tick makes this mission's value a count of seconds played.
    SetValue(eChallengeType::Playing, 1);
    // AccessCheck records the day as it answers, so attendance is credited on one tick a day.
    if (saveData->AccessCheck(EventManager::GetUTCDay(0))) {
        Log::Debug("엑세스 체크욤");
        SetValue(eChallengeType::Attendance, 1);
    }
    const auto end = ChallengeSaveData::ParseDay(saveData->endDay);
    if (button && end)
        button->UpdateTimerText(SUtil::GetDHMTimeText(double((*end - NowUtc()).count())));
}

Routine ChallengeEvent::GameTimer()
{
    while (true) {
        co_await Seconds(kTickSeconds);
        Tick();
    }
}

}  // namespace tov
