/*
 * Runs a timed gem bubble above a Cooking object. Set attaches it and starts the bounce and the
 * countdown; a tap then leads to a reward ad, either directly or through the popup. The bubble
 * ends when GetReward pays or when Update finds the time run out, and both ways close a popup that
 * shows it and finish in Dismiss. The paid flag is shared with the ad callbacks, which keeps a
 * bubble from paying twice even if an ad ends after the bubble is gone.
 */
#include "service/cooking/CookGemCanvas.h"
#include "commerce/ads/AdManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Camera.h"
#include "foundation/data/Global.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/GemEffect.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "service/cooking/Cooking.h"
#include "service/cooking/NewMenuRewardPopup.h"

namespace tov {
namespace {
constexpr const char* kGemSource = "CraftTableOpenReward";
constexpr const char* kTimeKey = "TABLE_OPEN_GEM_TIME";
constexpr int kSortingOrder = 3;
// The bounce: each hop's top and the seconds up and down; the rises ease out, the falls in.
struct Hop {
    float top, up, down;
};
// The five hops take 1.2, 0.8, 0.5, 0.3 and 0.18 seconds, 2.98 in all.
constexpr Hop kHops[] = {{2.6f, 0.6f, 0.6f}, {1.8f, 0.4f, 0.4f}, {1.5f, 0.25f, 0.25f},
                         {1.2f, 0.15f, 0.15f}, {1, 0.1f, 0.08f}};
// Then the gem swells and settles without end.
constexpr float kPulse = 1.15f, kPulseSeconds = 0.4f, kPulsePause = 0.15f;

glm::vec2 ScreenMiddle()
{
    const IntSize output = Letterbox::Current().output();
    return glm::vec2(float(output.w), float(output.h)) * 0.5f;
}
}  // namespace

void CookGemCanvas::Awake()
{
    const GameObject& root = gameObject();
    if (gemImg == nullptr)
        gemImg = root.FindDeepComponent<Image>("gemImg");
    if (timerGauge == nullptr)
        timerGauge = root.FindDeepComponent<Image>("timerGauge");
    if (btn == nullptr)
        btn = root.FindDeepComponent<Button>("btn");
}

void CookGemCanvas::Set(Cooking& target)
{
    // Each Set takes the next number, which Update compares to tell whether the popup is showing
    // this bubble.
    myIdx = idx;
    idx += 1;
    gameObject().SetParent(&target.gameObject(), false);
    transform().SetLocalPosition({0, kRestHeight, 0});
    Bounce();
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->sortingLayer = SortingLayers::Index("Object");
        canvas->sortingOrder = kSortingOrder;
    }
    if (timerGauge)
        timerGauge->fillAmount = 1;
    timer = time = Global::GetDefineFloatValue(kTimeKey);
    running = true;
    if (btn) {
        // Old listeners go first; otherwise a second Set would make one tap call OnTap twice.
        btn->onClick.RemoveAllListeners();
        btn->onClick.AddListener([this] { OnTap(); });
    }
}

void CookGemCanvas::Bounce()
{
    Transform& t = transform();
    // A bounce still running from an earlier call would fight the new one over the height.
    bounce.Kill();
    bounce = Sequence::Create(*this);
    for (const Hop& hop : kHops)
        bounce.Append(Tweens::LocalMoveY(t, hop.top, hop.up).SetEase(Ease::OutCubic))
            .Append(Tweens::LocalMoveY(t, kRestHeight, hop.down).SetEase(Ease::InCubic));
    if (gemImg == nullptr)
        return;
    auto* rt = dynamic_cast<RectTransform*>(&gemImg->transform());
    if (rt == nullptr)
        return;
    // The resting size is taken before the pulse starts, so each cycle settles back to it and the
    // gem doesn't grow. The pulse is a sequence of its own, started by the bounce's last step; one
    // cycle takes 0.4 + 0.15 + 0.4 + 0.15 = 1.1 seconds.
    const glm::vec2 size = rt->sizeDelta;
    Ref<RectTransform> gem = rt;
    bounce.AppendCallback([this, gem, size] {
        if (!gem)
            return;
        pulse = Sequence::Create(*this);
        pulse.Append(Tweens::Size(*gem, size * kPulse, kPulseSeconds))
            .AppendInterval(kPulsePause)
            .Append(Tweens::Size(*gem, size, kPulseSeconds))
            .AppendInterval(kPulsePause);
        pulse.SetLoops(Tweener::kEndless);
    });
}

// With 15 seconds left of 60 this is 0.25. A timer below zero counts as zero, and a total time of
// zero gives 0 instead of a division by zero.
float CookGemCanvas::Fill() const { return time > 0 ? std::max(timer, 0.f) / time : 0.f; }

void CookGemCanvas::Update()
{
    if (!running)
        return;
    timer -= Time::deltaTime();
    if (timerGauge)
        timerGauge->fillAmount = Fill();
    if (timer > 0)
        return;
    // The popup is closed before the bubble is destroyed, so it doesn't stay open for a bubble
    // that is gone. A popup showing another bubble is left alone.
    if (UIHandler::HasInstance())
        if (auto* popup = UIHandler::GetPopup<NewMenuRewardPopup>();
            popup && popup->curCvs() && popup->curCvs()->curIdx() == myIdx)
            UIHandler::HidePopup(popup);
    Dismiss();
}

void CookGemCanvas::OnTap()
{
    // A player without ad removal gets the popup first, and the tap does nothing if there is none.
    // With ad removal, ShowReward is called straight from the tap.
    if (!DataManager::GetSaveData().bmSaveData.shop.adRemoveUser) {
        if (auto* popup = UIHandler::HasInstance() ? UIHandler::GetPopup<NewMenuRewardPopup>() : nullptr)
            popup->Set(*this);
        return;
    }
    AdManager::Instance().ShowReward(kPlacement, RewardCallback(), true);
}

std::function<void()> CookGemCanvas::RewardCallback()
{
    // The ad may come back after the bubble has timed out: its gems are still owed, once, and
    // neither the bubble nor the popup is touched then.
    return [bubble = Ref<CookGemCanvas>(this), owed = paid] {
        if (*owed)
            return;
        // GetReward sets the paid flag itself; setting it here beforehand would make GetReward
        // return without paying.
        if (bubble) {
            bubble->GetReward();
            return;
        }
        *owed = true;
        FlyGems(ScreenMiddle());
    };
}

void CookGemCanvas::GetReward()
{
    if (*paid)
        return;
    *paid = true;
    if (UIHandler::HasInstance())
        if (auto* popup = UIHandler::GetPopup<NewMenuRewardPopup>(); popup && popup->curCvs() == this)
            UIHandler::HidePopup(popup);
    const Camera* camera = Camera::main();
    // The gem's screen position is read before Dismiss destroys the bubble. Without a camera or
    // gem image the gems start from the middle of the screen.
    FlyGems(camera && gemImg ? glm::vec2(camera->WorldToScreenPoint(gemImg->transform().position()))
                             : ScreenMiddle());
    Dismiss();
}

// Uses nothing of the bubble itself, since RewardCallback can call it after the bubble has been
// destroyed.
void CookGemCanvas::FlyGems(glm::vec2 from)
{
    const int gems = NewMenuRewardPopup::TABLE_OPEN_GEM_NUM;
    EffectManager* effects = EffectManager::Find();
    InGamePanel* main = UIHandler::HasInstance() ? UIHandler::GetPanel<InGamePanel>() : nullptr;
    GemEffect* gem = nullptr;
    if (effects && main && main->gemRect && effects->HasPool("GemEffect")) {
        Transform* canvas = effects->effectCanvas ? &effects->effectCanvas->transform() : nullptr;
        gem = EffectManager::UIPop<GemEffect>(from, canvas);
    }
    // Without the effects the gems are granted at once rather than lost.
    if (gem)
        gem->Set(EffectManager::ScreenPoint(*main->gemRect), gems, kGemSource);
    else
        GameManager::GetGem(gems, kGemSource);
}

void CookGemCanvas::Dismiss()
{
    // Keeps Update from ending the bubble a second time should it run again before the object is
    // gone.
    running = false;
    gameObject().scene().Destroy(gameObject());
}

}  // namespace tov
