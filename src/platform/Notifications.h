#pragma once
#include <string>
#include "platform/Geometry.h"

namespace tov {

/// One reminder for the device to show later, with the app's icon beside it.
struct LocalNotification {
    double delaySeconds = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    Color smallIconColor;
};

/// The device's local notifications: reminders shown after a delay, even while the game is closed.
class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void Schedule(const LocalNotification& notification) = 0;
    /// Takes back every reminder still waiting to be shown.
    virtual void CancelAll() = 0;
};

}  // namespace tov
