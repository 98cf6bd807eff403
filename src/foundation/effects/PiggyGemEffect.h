#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include "engine/tween/Sequence.h"
#include "foundation/effects/EffectMono.h"

namespace tov {

class RectTransform;
class Text;

/// A small gem that swings from an upgrade's button into the piggy bank and runs the caller's
/// action there (the upgrade rows fill the piggy bank with it), once: on landing, or earlier when
/// the game stops while it flies.
class PiggyGemEffect : public EffectMono {
public:
    /// Seconds of the swing into the piggy bank.
    static constexpr float moveDuration = 0.3f;

    void Init() override;
    void Setting() override;
    void Set(glm::vec2 target, int64_t gainAmount, std::function<void()> action);
    bool CreditNow() override;

private:
    void StartFlight();

    Text* gainAmountText = nullptr;
    glm::vec2 targetPos{0, 0};
    std::function<void()> callback;
    Sequence effectSequence;
};

}  // namespace tov
