/*
 * Shows the page's object only when the base page's own update returns true and the country check
 * then passes, and returns that same answer.
 */
#include "commerce/shop/SpecialSalesSPU.h"
#include "engine/core/GameObject.h"
#include "foundation/game/GameManager.h"

namespace tov {

bool SpecialSalesSPU::UpdateUI()
{
    const bool shows = ShopPackageUI::UpdateUI() &&
                       GameManager::Instance().CheckCountry(
                           {SystemLanguage::Portuguese, SystemLanguage::Indonesian, SystemLanguage::Thai});
    gameObject().SetActive(shows);
    return shows;
}

}  // namespace tov
