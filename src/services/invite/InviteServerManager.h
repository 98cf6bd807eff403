#pragma once
#include "foundation/core/MonoSingleton.h"

namespace tov {

/// The client of the invitation server; at start-up it clears the day's invitation count when a new
/// day has begun.
class InviteServerManager : public MonoSingleton<InviteServerManager> {
public:
    void Init() {}
    /// Clears the day's invitation count when the last departure was not today.
    void CheckDay();
};

}  // namespace tov
