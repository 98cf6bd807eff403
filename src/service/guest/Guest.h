#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "service/order/Order.h"
#include "world/move/MovingEntity.h"

namespace tov {

class Seat;

/// A walking guest (an animal on foot, or a car on drive-through stages): it holds the order seat
/// and the table seat it reserved and walks between them. The dining room reads and moves it.
class Guest : public MovingEntity {
public:
    /// The table seat where it waits for its dishes, and the order seat where it orders.
    Ref<Seat> mySeat;
    Ref<Seat> orderSeat;
    /// Still giving its order at the order seat.
    bool ordering = false;
    /// Arrived at its current table seat.
    bool seating = false;
    /// The lines of its order, as the menu picked them.
    std::vector<Order> myOrderList;

    /// Moves the guest to another table seat, as the drive-through queue shifts: it takes the seat
    /// at once and, unless it is still ordering, walks there and sits on arriving.
    void JustMoveSeat(Seat& _seat);

protected:
    void Init() override {}
    void Setting() override {}
};

}  // namespace tov
