#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class Cat;
class Food;
class Guest;
class Serving;
class ServingTable;

/// The dispatcher of the running stage: every frame it hands the idle cats their jobs, in a fixed
/// order. First every guest waiting at its order seat gets an idle floor cat while any is left,
/// oldest guest first; then at most one dish lying on the pass is given to a floor cat to carry on;
/// then at most one dish is given to a cook of its table's area. It also fixes how many dishes a
/// guest orders and drops a guest whose order is complete.
class OrderManager : public MonoSingleton<OrderManager> {
public:
    /// The stage's dispatching starts: the pass is looked up and the per-frame routine runs.
    Routine Setting();
    /// Dispatching halts at the stage's end; both guest lists are emptied and nothing new is
    /// handed out.
    void Stop();
    /// The same as `Stop`, as a step of the stage's end.
    Routine Over();

    /// True between the stage's set-up and its stop.
    bool IsRunning() const { return orderRoutine.IsRunning(); }

    /// A guest stands at its order seat and waits for a cat to take its order.
    void Waiting(Guest& _guest);
    /// The cat has reached the order counter: the menu picks the guest's lines and the guest's
    /// order gauge runs beside the cat. With nothing on the menu to order the guest leaves at once.
    void Order(Guest& _guest, Cat& _cat);
    /// Hands out at most one cooking job: the first line, oldest guest first, that still wants a
    /// dish cooked, whose table has a free spot and whose area has an idle cat.
    void CheckOrder();
    /// A kitchen cat lays its dish on the pass for the guest. False, with the error logged, on a
    /// stage without a pass or without the spot: the caller then carries the dish itself.
    bool MakeOut(Guest& _guest, Food& _food, Cat* _cat, Serving* _serving);
    /// A guest has had every dish: it is no longer waited on, nor served at its table.
    void DeliverEnd(Guest& _guest);
    /// The pass spot a kitchen cat carries its dish to, a place on it reserved; none without a pass.
    Serving* GetNearServing(Cat& _cat);

    /// The guests at their order seats, longest waiting first.
    const std::vector<Ref<Guest>>& WaitingGuests() const { return waitingGuestList; }
    /// The guests whose order was taken and who still wait for a dish, in the order they ordered.
    const std::vector<Ref<Guest>>& OrderGuests() const { return orderGuestList; }

    Ref<ServingTable> servingTable;
    /// The stage has a serving pass.
    bool isServing = false;
    /// The cat last taken from an idle list.
    Ref<Cat> actCat;
    /// Seconds an order takes beside the cat.
    float orderTime = 1;

private:
    /// Once a frame until the stage stops: orders, then one dish from the pass, then one to cook.
    Routine OrderRoutine();
    void TakeOrders();
    void ServeFromPass();
    /// How many lines the guest orders: one, or on a drive-through stage the cars' order size of
    /// the highest orderable table, no more than there are tables to order from.
    int FoodCount() const;
    void Clear();

    std::vector<Ref<Guest>> waitingGuestList;
    std::vector<Ref<Guest>> orderGuestList;
    RoutineHandle orderRoutine;
};

}  // namespace tov
