#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class BlockItem;
class Guest;
class Transform;

/// Brings guests into the running stage, at most one a second, while seats and capacity allow:
/// animals on ordinary stages, cars on drive-through ones. It gives them their walking speed and
/// takes them back into the pool once they have walked out.
class GuestManager : public MonoSingleton<GuestManager> {
public:
    /// Takes the stage's start and end waypoints and whether guests come by car (one frame).
    Routine Setting(Ref<BlockItem> _start, Ref<BlockItem> _end, bool _driveThru);
    void BlockSetting(Ref<BlockItem> _start, Ref<BlockItem> _end);
    /// Raises the capacity and starts bringing guests, unless they come already.
    void CallGuest(int _count);
    /// Raises the capacity (a stage upgrade).
    void AddGuest(int _count);
    /// A guest from the pool, at the start waypoint and counted as present.
    Guest* CreateGuest();
    /// A guest has started to leave: no longer counted, walking out.
    void RemoveGuest(Guest& _guest);
    /// A leaving guest has reached the end waypoint.
    void RemoveRemovingGuest(Guest& _guest);
    /// The guests' base walking speed, with the collection's guest-speed bonus.
    float GetMoveSpeed() const;
    /// Every guest present or walking out takes the current speed.
    void UpdateMoveSpeed();
    /// No more guests; every guest goes back to the pool wherever it is.
    void Stop();
    /// As `Stop`, then one frame.
    Routine Over();

    bool IsCalling() const { return callGuestCo.IsRunning(); }

    /// The most guests present at once, and those placed and not yet leaving.
    int totalGuestCount = 0;
    int currentGuestCount = 0;
    std::vector<Ref<Guest>> guestList;
    std::vector<Ref<Guest>> removeGuestList;
    Ref<Transform> guestSpawnTrm;
    Ref<BlockItem> startBlockItem;
    Ref<BlockItem> endBlockItem;
    bool driveThru = false;
    float createDelayTime = kCreateDelayTime;
    float guestMoveSpeed = kGuestMoveSpeed;

    static constexpr float kCreateDelayTime = 1;
    static constexpr float kGuestMoveSpeed = 1.5f;
    /// The collection entry that speeds up the guests.
    static constexpr int kGuestSpeedCollection = 8;

private:
    Routine CallGuestCo();
    /// A free order seat, a free table seat, room under the capacity, and no queue moving up.
    bool HasRoomForGuest() const;
    /// On a drive-through no car stands or drives within a car's follow distance of the spawn.
    bool SpawnIsClear() const;

    RoutineHandle callGuestCo;
};

}  // namespace tov
