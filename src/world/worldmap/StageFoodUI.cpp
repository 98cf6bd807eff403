/*
 * Shows one dish picture in a cell; Awake must find the image before Set can have any effect.
 */
#include "world/worldmap/StageFoodUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace tov {

void StageFoodUI::Awake()
{
    if (GameObject* icon = gameObject().FindDeep("iconImage"))
        iconImage = icon->GetComponent<Image>();
}

void StageFoodUI::Set(const Sprite* foodIcon)
{
    if (iconImage)
        iconImage->SetSprite(foodIcon);
}

}  // namespace tov
