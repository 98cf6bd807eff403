/*
 * Runs a pooled box from its placing through the player's touch to its return to the pool. Setting
 * clears the previous use, SettingCallback then places it in the draw order and adds the actions,
 * and Interact and Open handle the touch. The opening animation drives the rest: its events call
 * OpenCallBack for the open action and Return for the pool. Setting must come before
 * SettingCallback, as it would otherwise wipe the actions just added.
 */
#include "world/box/AddBox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world/AnimationEvents.h"
#include "engine/world/Animator.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/util/SUtil.h"
#include "services/device/VibrationUtil.h"
#include "world/box/BoxArrow.h"
#include "world/stage/StageManager.h"

namespace tov {

namespace {
// Draw order above the height's: the box, then its sparkles.
constexpr int kBoxOrder = 2;
constexpr int kEffectOrder = 3;
constexpr int64_t kOpenVibrationMs = 130;
// The arrow shows on the stages where the player first meets boxes.
constexpr int kArrowArea = 1;
constexpr int kArrowLastStage = 2;

}  // namespace

void AddBox::Init()
{
    const GameObject& self = gameObject();
    // The true argument includes parts that are switched off at the time.
    animator = self.GetComponentInChildren<Animator>(true);
    sprite = self.GetComponentInChildren<SpriteRenderer>(true);
    idleFx = self.FindDeepComponent<ParticleSystem>("idleFx");
    openFx = self.FindDeepComponent<ParticleSystem>("openFx");
    hint = self.GetComponentInChildren<BoxArrow>(true);
    if (!animator || !sprite)
        Log::Error("the box {} has no animator or no sprite among its parts", self.name);
    if (animator)
        if (AnimationEvents* events = animator->GetComponent<AnimationEvents>()) {
            // Without these two registrations the animation would play, but neither run the open
            // action nor send the box back.
            events->Register(*this, kOpenEvent, std::function<void()>([this] { OpenCallBack(); }));
            events->Register(*this, kReturnEvent, std::function<void()>([this] { Return(); }));
        }
}

Animator* AddBox::anim() const { return animator.get(); }
SpriteRenderer* AddBox::sr() const { return sprite.get(); }
BoxArrow* AddBox::arrow() const { return hint.get(); }

void AddBox::Setting()
{
    touchCallback = nullptr;
    openCallback = nullptr;
    // A box from the pool still carries its last use; left set, these flags would make Interact
    // and Open return at once.
    isOpen = false;
    opening = false;
    HideArrow();
    if (hint && StageManager::Instance().CheckLessStage(kArrowArea, kArrowLastStage))
        hint->Init();
    MGSound::instance().PlayEff("UI_Touch_Rock");
}

void AddBox::SettingCallback(Action open, Action touch)
{
    if (animator)
        animator->Play(kIdleState);
    // Taken from the current position, so the box has to be in place before this call. At height
    // 10 the box draws at 12 and its effects at 13.
    const int height = SUtil::GetSortingLayer(transform().position().y);
    if (sprite)
        sprite->sortingOrder = height + kBoxOrder;
    OrderEffects(idleFx, height + kEffectOrder);
    OrderEffects(openFx, height + kEffectOrder);
    if (idleFx)
        idleFx->Play();
    Chain(openCallback, std::move(open));
    Chain(touchCallback, std::move(touch));
}

void AddBox::Chain(Action& stored, Action more)
{
    if (!more)
        return;
    if (!stored) {
        stored = std::move(more);
        return;
    }
    // Later actions are added behind earlier ones: adding A, B and then C runs them in that order.
    stored = [first = std::move(stored), second = std::move(more)] {
        first();
        second();
    };
}

void AddBox::OrderEffects(const Ref<ParticleSystem>& fx, int order)
{
    if (!fx)
        return;
    // An effect can consist of several particle systems, and each gets the order, or some would
    // draw behind the box.
    std::vector<ParticleSystem*> parts;
    fx->gameObject().GetComponentsInChildren(parts, true);
    for (ParticleSystem* p : parts)
        p->sortingOrder = order;
}

void AddBox::HideArrow()
{
    if (hint && hint->gameObject().activeSelf())
        hint->gameObject().SetActive(false);
}

void AddBox::Interact()
{
    if (isOpen)
        return;
    isOpen = true;
    // Called through a copy, so the action may clear or replace touchCallback while it runs.
    if (const Action touch = touchCallback)
        touch();
    MGSound::instance().PlayEff("Story_Building_Fix_V1");
    VibrationUtil::Vibrate(kOpenVibrationMs);
    HideArrow();
}

void AddBox::Open()
{
    // A box already opening keeps its animation running, so its events come once.
    if (opening || !animator)
        return;
    opening = true;
    if (idleFx)
        idleFx->Stop();
    if (openFx)
        openFx->Play();
    animator->Play(kOpenState);
}

void AddBox::OpenCallBack()
{
    // A copy again, for an action that sets the box up anew.
    if (const Action open = openCallback)
        open();
}

void AddBox::Return()
{
    // A box already in the pool is not pushed a second time, which would let it be handed out
    // twice.
    if (!InPool())
        PoolManager::Push(*this);
}

void CatBox::Interact()
{
    // On a second touch the base returns early through isOpen, and Open then stops at its own
    // opening flag.
    AddBox::Interact();
    Open();
}

void TableBox::Interact()
{
    AddBox::Interact();
    Open();
}

}  // namespace tov
