#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "service/order/Order.h"
#include "world/move/MovingEntity.h"

namespace tov {

class Cat;
class Food;
class GuestUI;
class Seat;
class Transform;

/// A walking guest (an animal on foot, or a car on drive-through stages). It reserves an order seat
/// and a table seat, orders beside a cat, waits at its table for its dishes, pays for each one as it
/// is handed over, and leaves. The dining room reads and moves it; the spawner places it.
class Guest : public MovingEntity {
public:
    /// From being sent to the order seat until the order gauge has ended.
    bool ordering = false;
    /// Arrived at its current table seat.
    bool seating = false;
    /// The table seat where it waits for its dishes, and the order seat where it orders.
    Ref<Seat> mySeat;
    Ref<Seat> orderSeat;
    /// The order bubbles, in display order (found among the children when the copy is made).
    std::vector<Ref<GuestUI>> guestUIList;
    /// The lines of its order, as the menu picked them; empty until the order gauge ends.
    std::vector<tov::Order> myOrderList;

    /// Ready at the spawn point (the start waypoint), with no seat and no order.
    virtual void Init(Transform& _spawnTransform);
    /// Reserves both seats and walks to the order seat; it waits there for a cat.
    void MoveToOrder(Seat& _orderSeat, Seat& _seat);
    /// Starts the order gauge beside the cat, unless one runs; when it ends the lines are the
    /// guest's and it walks to its table seat.
    void Order(Cat* _cat, std::vector<tov::Order> _orderList);
    /// Nothing can be ordered: the cat is released, both seats are freed and the guest goes home.
    void LeaveWithoutOrder(Cat* _cat);
    /// Walks to the reserved table seat, where it waits for its dishes.
    void MoveToSeat();
    /// Moves the guest to another table seat, as the drive-through queue shifts: it takes the seat
    /// at once and, unless it is still ordering, walks there and sits on arriving.
    void JustMoveSeat(Seat& _seat);
    /// One dish handed over: booked against the first open line of that dish and paid at once.
    /// The dish goes back to its pool whether it matched or not.
    void Deliver(Food& _food);
    /// Once every line is delivered: frees the seats and goes home.
    void CheckOrder();
    /// Bubble i shows line i; the bubbles beyond the last line hide.
    void GuestUISetting(const std::vector<tov::Order>& _orderList);
    /// Hides the bubbles and leaves the spawner's count of present guests.
    virtual void GoHome();

    /// Walking speed from the spawner.
    void SetMoveData() override;
    void InitMoveData(BlockItem* _start) override;
    void Resetting() override;

    /// Every dish of every line has been handed over.
    bool AllDelivered() const;
    bool IsOrderRunning() const { return orderRoutine.IsRunning(); }
    /// Every dish has come and the guest is on its way out (or back in the pool).
    bool IsServed() const { return served; }

protected:
    void Init() override;
    void Setting() override {}
    /// An animal keeps its order seat until it leaves; a car frees it when its order is taken.
    virtual bool IsAnimal() const { return false; }

    /// The guest's own per-step hook (look and draw order while walking) and arrival hook (pose).
    Action movingAction;
    Action arriveAction;

private:
    Routine OrderCo(Cat* _cat, std::vector<tov::Order> _orderList);
    /// The order gauge over the cat hides and the cat goes back to work (or a staff cat takes over).
    static void ReleaseCat(Cat& _cat);
    /// The walk's arrival: the guest's pose, then `then` unless the guest has been served meanwhile.
    void WalkTo(BlockItem* destination, Action then);

    RoutineHandle orderRoutine;
    bool served = false;
};

}  // namespace tov
