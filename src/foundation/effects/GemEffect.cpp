/*
 * Adds a one-time payment to the icon's flight, guarded by the credited flag: Setting closes it,
 * Set opens it, and the first CreditNow, from the landing or from EffectManager's CreditInFlight,
 * closes it again.
 */
#include "foundation/effects/GemEffect.h"
#include <utility>
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void GemEffect::Setting()
{
    FlyingIconEffect::Setting();
    credited = true;
}

void GemEffect::Set(glm::vec2 target, int64_t gems, std::string source)
{
    id = std::move(source);
    credited = false;
    Play(target, gems);
}

bool GemEffect::CreditNow()
{
    if (credited)
        return false;
    // Set before paying, so a call that comes back here during GetGem cannot pay twice.
    credited = true;
    GameManager::Instance().GetGem(gainGemAmount, id);
    return true;
}

void GemEffect::Land()
{
    // The counter kicks first, so that the new count shows as it settles.
    if (UIHandler::HasInstance())
        if (InGamePanel* panel = UIHandler::GetPanel<InGamePanel>())
            panel->GemGainTween();
    // Pays nothing if the gems were already credited in flight; the kick still shows.
    CreditNow();
}

}  // namespace tov
