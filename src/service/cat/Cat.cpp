#include "service/cat/Cat.h"
#include "service/cooking/Food.h"

namespace tov {

void Cat::GetFood(Food& _food, StageAreaType /*area*/) { holdingFood = &_food; }

void Cat::UpdateInteractionUI(float _fill, Color _color)
{
    gaugeFill = _fill;
    gaugeColor = _color;
}

}  // namespace tov
