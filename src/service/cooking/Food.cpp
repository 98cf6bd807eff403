#include "service/cooking/Food.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace tov {

void Food::ObjectSetting(Transform& holder, bool _showPrice)
{
    gameObject().SetParent(&holder.gameObject(), false);
    transform().SetLocalPosition({0, 0, 0});
    showPrice = _showPrice;
}

void Food::SetVisible(bool visible) { gameObject().SetActive(visible); }

bool Food::IsVisible() const { return gameObject().activeSelf(); }

void Food::Resetting()
{
    price = 0;
    perfect = false;
    showPrice = false;
}

}  // namespace tov
