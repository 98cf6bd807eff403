#pragma once
#include "engine/core/Object.h"

namespace tov {

class CookingTable;

/// One line of a guest's order: so many dishes of one cooking table, and how many are cooked and
/// delivered so far.
struct Order {
    Ref<CookingTable> CookingInfo;
    int OrderCount = 0;
    int DeliverCount = 0;
    int MakeCount = 0;

    /// Dishes still owed to the guest.
    int GetCount() const { return OrderCount - DeliverCount; }
};

}  // namespace tov
