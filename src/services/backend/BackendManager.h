#pragma once
#include "engine/core/Routine.h"
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The game-server client's start-up.
class BackendManager : public MonoSingleton<BackendManager> {
public:
    /// Start-up step: the client is ready for the coupons and the other server calls (one frame).
    Routine Init();

    bool initialised = false;
};

}  // namespace tov
