#pragma once
#include "foundation/core/PoolableMono.h"

namespace tov {

/// Base of every reward effect: a pooled copy that plays its own short animation and then gives
/// itself back to the effect pools.
class EffectMono : public PoolableMono {
public:
    void Init() override {}
    void Setting() override {}
    void Resetting() override {}

    /// Pays at once what the effect would pay when it lands, so that nothing is lost when the game
    /// stops while it flies; the landing then pays nothing. True when it paid something now;
    /// effects that pay nothing ignore it.
    virtual bool CreditNow() { return false; }
};

}  // namespace tov
