#pragma once
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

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

private:
    bool running = false;
};

}  // namespace tov
