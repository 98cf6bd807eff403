#pragma once
#include <functional>
#include <string>
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// Keeps the player's comings and goings: the moment of leaving in the save, the count of returns
/// within a day, and the reminders the device shows while the player is away.
class AppNotification : public MonoSingleton<AppNotification> {
public:
    /// At start-up, after the save is read: counts a return on the same day after an hour away,
    /// and starts the count afresh on a new day.
    void CheckNextDays();
    /// The app went to the background (true: stamps the departure and schedules the reminders) or
    /// came back (false: takes the reminders back).
    void OnPause(bool pause);
    /// The reminders of a departure: one an hour later while the day's returns are few, and one for
    /// each of the next six days; none once the last stage of the game is complete.
    void SendNotice();
    /// The reminder `day` days from now (1 to 6).
    void SetAppNotice(int day);
    /// Stamps the moment of leaving into the save, unless the ad layer is starting or showing an ad
    /// or the data chain has not finished: then the previous stamp stays. True when stamped.
    bool StampDeparture();

    /// What the ad layer tells the stamp. The ad layer sets these when it starts; until then it
    /// counts as ready and not showing an ad.
    std::function<bool()> adLayerStarting;
    std::function<bool()> adPlaying;

    static constexpr int returnMinutes = 60;

protected:
    /// Reminders left from an earlier run are taken back as the game starts.
    void Awake() override;

private:
    static void Schedule(double delaySeconds, const std::string& textKey);
};

}  // namespace tov
