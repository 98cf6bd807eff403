#include "services/notification/AppNotification.h"
#include <chrono>
#include <fmt/format.h>
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "foundation/util/SUtil.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "service/cooking/CookingTableManager.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {
constexpr double kSecondsPerHour = 3600;
constexpr double kSecondsPerDay = 86'400;
constexpr int kReminderDays = 6;
// The hour's reminder goes only to a player who has come back at most this often today.
constexpr int kMostReturnsForTheHour = 2;
constexpr const char* kHourTextKeys[] = {"push_day_1_1", "push_day_1_2", "push_day_1_3"};
constexpr const char* kTitleKey = "push_title";
constexpr const char* kSmallIcon = "bell";
// The bell is tinted the gold of the game's coins.
constexpr Color kSmallIconColor = Color::Hex(0xFFEB04);

INotifications* Device() { return Platform::Get().notifications; }
}  // namespace

void AppNotification::Awake()
{
    MonoSingleton<AppNotification>::Awake();
    if (INotifications* device = Device())
        device->CancelAll();
}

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
    if (!pause) {
        // A return, counted only when a departure would have been: nothing was scheduled otherwise.
        if (!(adLayerStarting && adLayerStarting()) && !(adPlaying && adPlaying()) &&
            DataManager::Instance().loadedJson())
            if (INotifications* device = Device())
                device->CancelAll();
        return;
    }
    if (StampDeparture())
        SendNotice();
}

// A player who has finished the whole game has nothing left to come back for.
void AppNotification::SendNotice()
{
    if (StageManager::Instance().CheckLastStage() && CookingTableManager::Instance().IsStageComplete()) {
        Log::Debug("Notice 예외처리입니다.");
        return;
    }
    const GameAccessData& access = DataManager::GetSaveData().userSaveData.accessData;
    if (access.dailyAppNoticeCount <= kMostReturnsForTheHour) {
        Log::Debug("Send Daily Notice");
        Schedule(kSecondsPerHour, kHourTextKeys[Random::Range(0, int(std::size(kHourTextKeys)))]);
    }
    for (int day = 1; day <= kReminderDays; ++day)
        SetAppNotice(day);
}

void AppNotification::SetAppNotice(int day)
{
    Schedule(day * kSecondsPerDay, fmt::format("push_day_{}", day + 1));
}

void AppNotification::Schedule(double delaySeconds, const std::string& textKey)
{
    INotifications* device = Device();
    if (device == nullptr)
        return;
    LocalNotification reminder;
    reminder.delaySeconds = delaySeconds;
    reminder.title = Global::GetLocalData(kTitleKey);
    reminder.text = Global::GetLocalData(textKey);
    reminder.smallIcon = kSmallIcon;
    reminder.smallIconColor = kSmallIconColor;
    device->Schedule(reminder);
}

}  // namespace tov
