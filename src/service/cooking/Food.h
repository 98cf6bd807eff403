#pragma once
#include "engine/core/Object.h"
#include "foundation/core/PoolableMono.h"
#include "foundation/data/BigInt.h"

namespace tov {

class CookingTable;
class Transform;

/// A cooked dish on its way to a guest: what it sells for and whether it came out perfect. It is
/// carried by cats and laid on the serving pass, and shows its price while it lies there.
class Food : public PoolableMono {
public:
    /// Attaches the dish to a holder (a cat's hands, a spot of the pass) at the holder's origin, its
    /// price label shown or hidden.
    void ObjectSetting(Transform& holder, bool _showPrice);
    /// The dish is seen or not (only the newest dish of a spot shows).
    void SetVisible(bool visible);
    bool IsVisible() const;

    void Init() override {}
    void Setting() override {}
    void Resetting() override;

    BigInt price = 0;
    bool perfect = false;
    /// The cooking table that made it, which says which dish it is.
    Ref<CookingTable> cookingInfo;
    /// The price label shows.
    bool showPrice = false;
};

}  // namespace tov
