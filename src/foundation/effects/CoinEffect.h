#pragma once
#include "engine/tween/Sequence.h"
#include "foundation/data/BigInt.h"
#include "foundation/effects/EffectMono.h"

namespace tov {

class ParticleSystem;
class RectTransform;
class Text;

/// A burst of coins with the amount rising over a seat or a tip in the world. The caller has
/// already credited the coins; this only shows them.
class CoinEffect : public EffectMono {
public:
    /// When the amount shows, how far it rises and when the copy goes back, from its `Set`.
    static constexpr float kTextShowsAt = 0.3f;
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kRiseHeight = 50;
    static constexpr float kLingerSeconds = 0.3f;

    void Init() override;
    void Setting() override;
    void Set(const BigInt& money);

private:
    RectTransform* targetRect = nullptr;
    Text* moneyText = nullptr;
    ParticleSystem* coinFx = nullptr;
    Sequence textSequence;
};

}  // namespace tov
