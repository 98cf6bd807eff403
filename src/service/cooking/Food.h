#pragma once
#include <string>
#include "engine/core/Object.h"
#include "foundation/core/PoolableMono.h"
#include "foundation/data/BigInt.h"
#include "service/cooking/CookingRows.h"

namespace tov {

class SpriteRenderer;
class CookingTable;
class Transform;

/// A cooked dish on its way to a guest: which dish it is, what it sells for and whether it came out
/// perfect. It is carried by cats and laid on the serving pass, and shows its price while it lies
/// there.
class Food : public PoolableMono {
public:
    /// The dish's price (a perfect one costs "PERFECT_FOOD_RATE" times as much), its tint and picture.
    void SetFood(const BigInt& _price, bool _perfect);
    /// The price label says the price again (after the price was changed by hand).
    void RefreshPrice();
    /// The price label shown or hidden.
    void UISetting(bool _ui) { showPrice = _ui; }
    /// Attaches the dish to a holder (a cat's hands, a spot of the pass) at the holder's origin, its
    /// price label shown or hidden.
    void ObjectSetting(Transform& holder, bool _showPrice);
    void SettingSortingOrder(int _order);
    /// The dish is seen or not (only the newest dish of a spot shows).
    void SetVisible(bool visible);
    bool IsVisible() const;

    void Init() override {}
    void Setting() override {}
    void Resetting() override;

    BigInt price = 0;
    bool perfect = false;
    FoodData foodData;
    /// The price label's text.
    std::string textPrice;
    /// The cooking table that made it.
    Ref<CookingTable> cookingInfo;
    /// The price label shows.
    bool showPrice = false;

private:
    SpriteRenderer* Sprite();
};

}  // namespace tov
