#pragma once
#include "engine/core/Object.h"
#include "platform/Geometry.h"
#include "world/move/MovingEntity.h"
#include "world/stage/StageAreaType.h"

namespace tov {

class Cooking;
class Food;

/// A cat of the stage: its work area and the values that shape its cooking. The kitchen reads them
/// when a cat cooks at a spot and hands the finished dish to it.
class Cat : public MovingEntity {
public:
    StageAreaType areaType = StageAreaType::None;
    /// Divides the cooking time.
    float makingSpeed = 1;
    /// Chances, 0 to 1, of a perfect dish and of a dish made at once.
    float perfectCook = 0;
    float immediateCook = 0;
    /// Multiplies the price of the dishes it cooks.
    float profitability = 1;

    /// The dish it has just cooked at a table of `area`; it carries it on from here.
    virtual void GetFood(Food& _food, StageAreaType area);
    /// The cooking gauge over the cat shown or hidden, and its fill and colour.
    virtual void InteractionUISet(bool _show) { gaugeShown = _show; }
    virtual void UpdateInteractionUI(float _fill, Color _color);

    /// The dish in its paws, if any.
    Ref<Food> holdingFood;
    bool gaugeShown = false;
    float gaugeFill = 0;
    Color gaugeColor = Color::White();

protected:
    void Init() override {}
    void Setting() override {}
    void SetMoveData() override { moveSpeed = 1; }
};

/// The hired manager cat: its dishes sell for more while the hire runs.
class HireCat : public Cat {
public:
    float profitValue = 1;
    float profitAdd_Hire_Costume = 1;
};

}  // namespace tov
