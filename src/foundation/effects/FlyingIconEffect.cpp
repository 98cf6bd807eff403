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
}  // namespace

void FlyingIconEffect::Init()
{
    rect = dynamic_cast<RectTransform*>(&transform());
    image = GetComponent<Image>();
    GameObject* label = gameObject().FindDeep(kAmountTextName);
    amountText = label ? label->GetComponent<Text>() : nullptr;
    if (rect == nullptr || image == nullptr || amountText == nullptr)
        Log::Error("{}: an effect needs a rectangle, an image and a child {} with a text", gameObject().name,
                   kAmountTextName);
    if (rect)
        originSize = rect->sizeDelta;
}

void FlyingIconEffect::Setting()
{
    transform().SetLocalScale(1);
}

void FlyingIconEffect::OnEnable()
{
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
    amount = shown;
    if (amountText)
        amountText->SetText(SUtil::GetMoneyText(BigInt(shown)));
    if (rect == nullptr || image == nullptr)
        return;
    const float swing = kMoveDuration;
    sequence = Sequence::Create(*this);
    sequence.Append(Tweens::Size(*rect, (originSize + kTargetSize) * 0.5f, kSizeDuration * 0.5f)
                        .SetEase(Ease::InOutQuad));
    sequence.Append(Tweens::PunchScale(*rect, glm::vec3(kSmallKick), kSmallKickSeconds, kKickVibrato,
                                       kKickElasticity));
    sequence.Append(Tweens::Size(*rect, kTargetSize, kSizeDuration * 0.5f).SetEase(Ease::InOutQuad));
    sequence.Append(Tweens::PunchScale(*rect, glm::vec3(kBigKick), kBigKickSeconds, kKickVibrato,
                                       kKickElasticity));
    sequence.AppendInterval(kHoldSeconds);
    const float flightStart = sequence.Duration();
    sequence.AppendCallback([this] { StartFlight(); });
    sequence.Insert(flightStart, Tweens::ColorTo(*image, Color::White().WithAlpha(kFadedAlpha), swing)
                                     .SetEase(Ease::InElastic));
}

void FlyingIconEffect::StartFlight()
{
    if (amountText)
        amountText->gameObject().SetActive(false);
    const glm::vec2 target = EffectManager::ScreenToCanvas(targetPos);
    EffectManager::Instance().StartRoutine(
        CurveFlight::FlyCo(Ref<Transform>(transform()), target, true, [this] { Arrive(); }, kMoveDuration));
}

void FlyingIconEffect::Arrive()
{
    Land();
    TweenComplete();
    EffectManager::Push(*this);
}

void FlyingIconEffect::TweenComplete()
{
    if (rect)
        rect->sizeDelta = originSize;
    if (image)
        image->color = Color::White();
    if (amountText)
        amountText->gameObject().SetActive(true);
}

}  // namespace tov
