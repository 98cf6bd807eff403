#pragma once
#include "platform/Notifications.h"

namespace tov {
class IClock;
class IFiles;
}

namespace tov::desktop {

/// The desktop has no notification centre: the reminders the game asks for are kept as the schedule a
/// phone would hold, a JSON list {"at", "title", "text"} in a file of the data folder, "at" being
/// the UTC second the reminder is due.
class FileNotifications : public INotifications {
public:
    static constexpr const char* schedulePath = "Notifications/schedule.json";

    FileNotifications(IFiles& files, const IClock& clock);
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;

private:
    IFiles& files;
    const IClock& clock;
};

}  // namespace tov::desktop
