#include "desktop/FileNotifications.h"
#include <cmath>
#include <nlohmann/json.hpp>
#include "engine/core/JsonReader.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace tov::desktop {
namespace {
constexpr const char* scheduleFolder = "Notifications";
// A week of reminders is a few dozen flat entries.
constexpr JsonLimits kScheduleLimits{size_t(1) << 20, 4};
}  // namespace

FileNotifications::FileNotifications(IFiles& files, const IClock& clock) : files(files), clock(clock) {}

void FileNotifications::Schedule(const LocalNotification& notification)
{
    // A schedule that does not read (cut short, edited by hand) starts again rather than stop the
    // game's reminders for good.
    nlohmann::ordered_json schedule = nlohmann::ordered_json::array();
    if (const auto text = files.Read(schedulePath)) {
        auto read = ReadJson<nlohmann::ordered_json>(*text, kScheduleLimits);
        if (read && read.value->is_array())
            schedule = std::move(*read.value);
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
