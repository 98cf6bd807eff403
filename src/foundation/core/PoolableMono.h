#pragma once
#include "engine/core/Component.h"

namespace tov {

/// Base of every component that lives in a pool: the pool calls `Init` once per copy it makes,
/// `Setting` each time the copy is handed out and `Resetting` each time it comes back.
class PoolableMono : public Component {
public:
    /// How many copies the pool makes up front; set on the template.
    int poolingInitCount = 0;

    virtual void Init() = 0;
    virtual void Setting() = 0;
    virtual void Resetting() = 0;

    /// Reads `poolingInitCount`; a class that reads more attributes calls this too.
    void Configure(const Properties& props) override;

    /// True while the copy waits in its pool, so that a second give-back can be refused.
    bool InPool() const { return inPool; }

private:
    template <class T>
    friend class Pool;
    bool inPool = false;
};

}  // namespace tov
