/*
 * Runs a reward icon from pop to landing in two stages: a tween sequence swells it, then a routine
 * on EffectManager flies it to the target. Play starts the sequence, StartFlight the routine, and
 * Arrive closes the cycle with Land, the restored look and the give-back. Subclasses start it
 * through Play and override Land.
 */
#include "foundation/effects/FlyingIconEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/data/BigInt.h"
#include "foundation/effects/CurveFlight.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {
constexpr float kSmallKick = 0.05f;
constexpr float kSmallKickSeconds = 0.1f;
constexpr float kBigKick = 0.1f;
constexpr float kBigKickSeconds = 0.2f;
constexpr int kKickVibrato = 10;
constexpr float kKickElasticity = 1;
constexpr float kHoldSeconds = 0.2f;
constexpr float kFadedAlpha = 0.7f;
constexpr const char* kAmountTextName = "amountText";
// Every flight of a reward bows out to the left.
constexpr bool kCurveByLeft = true;
}  // namespace

void FlyingIconEffect::Init()
{
    gemRectTrm = dynamic_cast<RectTransform*>(&transform());
    gemImage = GetComponent<Image>();
    GameObject* label = gameObject().FindDeep(kAmountTextName);
    gainGemTxt = label ? label->GetComponent<Text>() : nullptr;
    if (gemRectTrm == nullptr || gemImage == nullptr || gainGemTxt == nullptr)
        Log::Error("{}: an effect needs a rectangle, an image and a child {} with a text", gameObject().name,
                   kAmountTextName);
    // Taken before any flight has changed the size; the swell starts from it and TweenComplete
    // goes back to it.
    if (gemRectTrm)
        originSize = gemRectTrm->sizeDelta;
}

void FlyingIconEffect::Setting()
{
    transform().SetLocalScale(1);
}

void FlyingIconEffect::OnEnable()
{
    // Each switch-on starts a new count; otherwise a reused copy would carry the old time and
    // switch off early.
    timer = 0;
}

void FlyingIconEffect::Update()
{
    timer += Time::deltaTime();
    // The flight and its landing belong to the effect manager, so this never loses a landing.
    if (timer > kSwitchOffSeconds)
        gameObject().SetActive(false);
}

void FlyingIconEffect::Play(glm::vec2 target, int64_t shown)
{
    targetPos = target;
    gainGemAmount = shown;
    if (gainGemTxt)
        gainGemTxt->SetText(SUtil::GetMoneyText(BigInt(shown)));
    if (gemRectTrm == nullptr || gemImage == nullptr)
        return;
    const float swing = moveDuration;
    gemSequence = Sequence::Create(*this);
    // Goes halfway first: from 40 by 40 towards 112 by 92 that is 76 by 66, followed by the small
    // kick.
    gemSequence.Append(Tweens::Size(*gemRectTrm, (originSize + targetSize) * 0.5f, sizeDuration * 0.5f)
                        .SetEase(Ease::InOutQuad));
    gemSequence.Append(Tweens::PunchScale(*gemRectTrm, glm::vec3(kSmallKick), kSmallKickSeconds, kKickVibrato,
                                       kKickElasticity));
    gemSequence.Append(Tweens::Size(*gemRectTrm, targetSize, sizeDuration * 0.5f).SetEase(Ease::InOutQuad));
    gemSequence.Append(Tweens::PunchScale(*gemRectTrm, glm::vec3(kBigKick), kBigKickSeconds, kKickVibrato,
                                       kKickElasticity));
    gemSequence.AppendInterval(kHoldSeconds);
    // By now 0.2 + 0.1 + 0.2 + 0.2 + 0.2 = 0.9 s are queued; with 0.5 s of curve and 0.5 s of pull
    // the landing comes at about 1.9 s, close to the 2 s switch-off.
    const float flightStart = gemSequence.Duration();
    gemSequence.AppendCallback([this] { StartFlight(); });
    // Inserted at the recorded time, so the fade runs alongside the curve that the callback
    // starts.
    gemSequence.Insert(flightStart, Tweens::ColorTo(*gemImage, Color::White().WithAlpha(kFadedAlpha), swing)
                                     .SetEase(Ease::InElastic));
}

void FlyingIconEffect::StartFlight()
{
    if (gainGemTxt)
        gainGemTxt->gameObject().SetActive(false);
    // Converted as the flight starts, so the scale in force now is used and not the one from when
    // Play was called.
    const glm::vec2 target = EffectManager::ScreenToCanvas(targetPos);
    EffectManager::Instance().StartRoutine(
        CurveFlight::CoBezierMove(Ref<Transform>(transform()), target, kCurveByLeft, [this] { Arrive(); },
                                  moveDuration));
}

void FlyingIconEffect::Arrive()
{
    Land();
    TweenComplete();
    // Giving back comes last: once in the pool the copy can be taken again, and by then its look
    // must be restored.
    EffectManager::Push(*this);
}

void FlyingIconEffect::TweenComplete()
{
    if (gemRectTrm)
        gemRectTrm->sizeDelta = originSize;
    if (gemImage)
        gemImage->color = Color::White();
    if (gainGemTxt)
        gainGemTxt->gameObject().SetActive(true);
}

}  // namespace tov
