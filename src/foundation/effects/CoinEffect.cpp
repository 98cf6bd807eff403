/*
 * Plays one prepared tween sequence that fires the particles, raises the amount and hands the copy
 * back to EffectManager. Init finds the parts and builds the sequence, Setting rewinds the label
 * on each take, and Set fills in the text and restarts the sequence, so Setting has to come before
 * Set.
 */
#include "foundation/effects/CoinEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/util/SUtil.h"

namespace tov {

void CoinEffect::Init()
{
    GameObject* rect = gameObject().FindDeep("targetRect");
    targetRect = rect ? dynamic_cast<RectTransform*>(&rect->transform()) : nullptr;
    moneyText = rect ? rect->GetComponentInChildren<Text>(true) : nullptr;
    GameObject* fx = gameObject().FindDeep("coinFx");
    coinFx = fx ? fx->GetComponent<ParticleSystem>() : nullptr;
    if (targetRect == nullptr || moneyText == nullptr || coinFx == nullptr) {
        Log::Error("{}: the effect needs a rectangle targetRect with a text and a particle effect coinFx",
                   gameObject().name);
        return;
    }
    // Built once per copy and restarted by every `Set`: coins are the most frequent effect.
    textSequence = Sequence::Create(*this);
    textSequence.AppendCallback([this] { coinFx->Play(); });
    // Delay, rise and linger take 0.3 s each, so the copy goes back 0.9 s after the restart.
    textSequence.AppendInterval(kTextShowsAt);
    textSequence.AppendCallback([this] { targetRect->gameObject().SetActive(true); });
    textSequence.Append(Tweens::AnchorPos(*targetRect, {0, kRiseHeight}, kRiseSeconds).SetEase(Ease::Linear));
    textSequence.AppendInterval(kLingerSeconds);
    textSequence.AppendCallback([this] { EffectManager::Push(*this); });
    // Without auto-kill the sequence survives its own end and can be restarted; the pause keeps it
    // from playing before the first Set.
    textSequence.SetAutoKill(false).Pause();
}

void CoinEffect::Setting()
{
    if (targetRect == nullptr)
        return;
    // The rise ends at height 50, so a reused copy must start from 0 again or its label would not
    // move.
    targetRect->anchoredPosition = {0, 0};
    targetRect->gameObject().SetActive(false);
}

void CoinEffect::Set(const BigInt& money)
{
    if (moneyText)
        moneyText->SetText(SUtil::GetMoneyText(money));
    textSequence.Restart();
}

}  // namespace tov
