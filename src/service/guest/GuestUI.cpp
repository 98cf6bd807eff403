/*
 * Drives one order bubble through the scale of its orderInfoUI child. Awake finds the parts by
 * name, Init snaps the bubble shut for a fresh guest, and DataSet fills it and passes the choice
 * to show or hide on to OrderUISet.
 */
#include "service/guest/GuestUI.h"
#include <string>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/order/Order.h"

namespace tov {

void GuestUI::Awake()
{
    GameObject* bubble = gameObject().FindDeep("orderInfoUI");
    orderInfoUI = bubble ? &bubble->transform() : nullptr;
    GameObject* icon = gameObject().FindDeep("foodIconImage");
    foodIconImage = icon ? icon->GetComponent<Image>() : nullptr;
    GameObject* count = gameObject().FindDeep("foodCountText");
    foodCountText = count ? count->GetComponent<Text>() : nullptr;
    if (orderInfoUI == nullptr || foodCountText == nullptr)
        Log::Error("{}: an order bubble needs an orderInfoUI with a foodCountText text", gameObject().name);
}

void GuestUI::Init()
{
    shown = false;
    if (orderInfoUI == nullptr)
        return;
    Tweens::KillTweensOf(*orderInfoUI);
    orderInfoUI->SetLocalScale(0.f);
}

void GuestUI::DataSet(const Order& _order)
{
    // For 3 ordered and 1 delivered the bubble says 2; at 3 delivered it says 0 and shrinks away.
    const int owed = _order.OrderCount - _order.DeliverCount;
    // Without a dish row or a sprite the icon keeps its previous picture, while the count is still
    // updated.
    if (foodIconImage != nullptr)
        if (const FoodData* dish = _order.CookingInfo ? _order.CookingInfo->GetFoodData() : nullptr)
            if (const Sprite* icon = CookingTableManager::GetFoodSprite(dish->Idx))
                foodIconImage->SetSprite(icon);
    if (foodCountText != nullptr)
        foodCountText->SetText(std::to_string(owed));
    OrderUISet(_order.DeliverCount < _order.OrderCount);
}

void GuestUI::OrderUISet(bool _on)
{
    // Records the target at once, so IsShown is already true while the bubble is still growing.
    shown = _on;
    if (orderInfoUI == nullptr)
        return;
    // Ends a scaling still under way, so that two tweens never pull the same scale in opposite
    // directions.
    Tweens::KillTweensOf(*orderInfoUI);
    Tweens::Scale(*orderInfoUI, _on ? 1.f : 0.f, kScaleSeconds);
}

}  // namespace tov
