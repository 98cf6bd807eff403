#pragma once
#include <functional>
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// Keeps the player's comings and goings in the save: the moment of leaving, and the count of
/// returns within a day that decides the daily reminder.
class AppNotification : public MonoSingleton<AppNotification> {
public:
    /// At start-up, after the save is read: counts a return on the same day after an hour away,
    /// and starts the count afresh on a new day.
    void CheckNextDays();
    /// The app went to the background (true) or came back (false).
    void OnPause(bool pause);
    /// Stamps the moment of leaving into the save, unless the ad layer is starting or showing an ad
    /// or the data chain has not finished: then the previous stamp stays. True when stamped.
    bool StampDeparture();

    /// What the ad layer tells the stamp. The ad layer sets these when it starts; until then it
    /// counts as ready and not showing an ad.
    std::function<bool()> adLayerStarting;
    std::function<bool()> adPlaying;

    static constexpr int returnMinutes = 60;
};

}  // namespace tov
