#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class BlockItem;

/// Brings guests into the running stage: where they appear and walk off, whether they come by car,
/// and how many may be present at once.
class GuestManager : public MonoSingleton<GuestManager> {
public:
    /// Takes the stage's start and end waypoints and whether guests come by car (one frame).
    Routine Setting(Ref<BlockItem> startBlock, Ref<BlockItem> endBlock, bool driveThru);
    /// Guests start coming, at most this many at once.
    void CallGuest(int customerNum);
    /// No more guests come.
    void Stop();
    /// Forgets the stage's guests and waypoints (one frame).
    Routine Over();

    Ref<BlockItem> StartBlock;
    Ref<BlockItem> EndBlock;
    bool driveThru = false;
    /// Guests present at once at most.
    int customerCount = 0;
    /// Guests the room holds at once (the order picking keeps one dish from crowding it).
    int totalGuestCount = 0;
    /// Guests come between `CallGuest` and `Stop`.
    bool calling = false;
};

}  // namespace tov
