#include "desktop/FileNotifications.h"
#include <cmath>
#include <nlohmann/json.hpp>
#include "platform/Device.h"
#include "platform/Files.h"

namespace tov::desktop {
namespace {
constexpr const char* scheduleFolder = "Notifications";
}  // namespace

FileNotifications::FileNotifications(IFiles& files, const IClock& clock) : files(files), clock(clock) {}

void FileNotifications::Schedule(const LocalNotification& notification)
{
    // A schedule that does not read (cut short, edited by hand) starts again rather than stop the
    // game's reminders for good.
    nlohmann::ordered_json schedule = nlohmann::ordered_json::array();
    if (const auto text = files.Read(schedulePath)) {
        auto read = nlohmann::ordered_json::parse(*text, nullptr, false);
        if (read.is_array())
            schedule = std::move(read);
    }
    const auto at = int64_t(std::floor(clock.NowUtc() + notification.delaySeconds));
    schedule.push_back({{"at", at}, {"title", notification.title}, {"text", notification.text}});
    files.CreateDirectory(scheduleFolder);
    const auto replace = nlohmann::ordered_json::error_handler_t::replace;
    files.WriteAtomic(schedulePath, schedule.dump(2, ' ', false, replace));
}

void FileNotifications::CancelAll()
{
    if (files.Exists(schedulePath))
        files.WriteAtomic(schedulePath, "[]");
}

}  // namespace tov::desktop
