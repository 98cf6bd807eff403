/*
 * Plays one gem flight. Set stores the target and the action and shows the amount; after a 0.2 s
 * wait StartFlight begins a 0.3 s curve, and landing runs CreditNow before the effect goes back to
 * EffectManager. Crediting comes first because Setting drops any action still held.
 */
#include "foundation/effects/PiggyGemEffect.h"
#include <string>
#include <utility>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/effects/CurveFlight.h"
#include "foundation/effects/EffectManager.h"

namespace tov {
namespace {
constexpr float kWaitSeconds = 0.2f;
constexpr const char* kAmountTextName = "amountText";
}  // namespace

void PiggyGemEffect::Init()
{
    GameObject* label = gameObject().FindDeep(kAmountTextName);
    gainAmountText = label ? label->GetComponent<Text>() : nullptr;
    if (gainAmountText == nullptr)
        Log::Error("{}: the effect needs a child {} with a text", gameObject().name, kAmountTextName);
}

void PiggyGemEffect::Setting()
{
    transform().SetLocalScale(1);
    callback = nullptr;
}

void PiggyGemEffect::Set(glm::vec2 target, int64_t gainAmount, std::function<void()> action)
{
    targetPos = target;
    callback = std::move(action);
    if (gainAmountText)
        gainAmountText->SetText(std::to_string(gainAmount));
    effectSequence = Sequence::Create(*this);
    effectSequence.AppendInterval(kWaitSeconds).AppendCallback([this] { StartFlight(); });
}

void PiggyGemEffect::StartFlight()
{
    auto arrive = [this] {
        CreditNow();
        EffectManager::Push(*this);
    };
    // The target is turned into canvas coordinates at take-off, not when Set is called.
    EffectManager::Instance().StartRoutine(CurveFlight::CoBezierMove(
        Ref<Transform>(transform()), EffectManager::ScreenToCanvas(targetPos), true, arrive, moveDuration));
}

bool PiggyGemEffect::CreditNow()
{
    // Taken out first: it runs once, whoever comes first.
    const auto action = std::move(callback);
    // A moved-from std::function has an unspecified state, so it is emptied by hand; a nested or
    // later call then finds nothing to run.
    callback = nullptr;
    if (action)
        action();
    // True only for the call that ran the action.
    return bool(action);
}

}  // namespace tov
