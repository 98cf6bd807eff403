#pragma once
#include <vector>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

class Guest;

/// The dispatcher of the running stage: it hands the orders, the dishes to cook and the dishes to
/// carry to the idle cats of the areas that do them.
class OrderManager : public MonoSingleton<OrderManager> {
public:
    /// The stage's dispatching starts.
    Routine Setting();
    /// Dispatching halts at the stage's end; nothing new is handed out.
    void Stop();
    /// Forgets the stage's work.
    Routine Over();

    /// True between the stage's set-up and its stop.
    bool IsRunning() const { return running; }

    /// A guest stands at its order seat and waits for a cat to take its order.
    void Waiting(Guest& _guest);
    /// A guest has had every dish: it is no longer waited on, nor served at its table.
    void DeliverEnd(Guest& _guest);
    /// The guests at their order seats, longest waiting first.
    const std::vector<Ref<Guest>>& WaitingGuests() const { return waitingGuestList; }

    /// Seconds an order takes beside the cat.
    float orderTime = 1;

private:
    bool running = false;
    std::vector<Ref<Guest>> waitingGuestList;
};

}  // namespace tov
