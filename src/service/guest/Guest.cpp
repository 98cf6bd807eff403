#include "service/guest/Guest.h"
#include "service/dining/Seat.h"

namespace tov {

void Guest::JustMoveSeat(Seat& _seat)
{
    mySeat = &_seat;
    seating = false;
    _seat.SetMyGuest(this);
    _seat.SetIsSeating(true);
    if (ordering)
        return;
    Ref<Guest> self(this);
    // A walk under way keeps its own arrival step, so a car still driving to its first seat joins
    // the waiting list when it reaches the new one.
    Move([self] {
        if (Guest* guest = self.get())
            guest->seating = true;
    }, _seat.GetGuestBlockItem(), {});
}

}  // namespace tov
