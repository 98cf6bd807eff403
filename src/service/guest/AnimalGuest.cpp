/*
 * Gives a walking guest its skin and animations and adds a smile before it leaves. The first Init
 * collects the skins, and the one with a spawn point picks one for the visit. InitMoveData
 * installs the actions that run while walking and on arrival, and both draw on that skin. GoHome
 * starts a timed smile, after which the guest walks to the end waypoint and returns to the pool.
 */
#include "service/guest/AnimalGuest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/util/SUtil.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/dining/Seat.h"
#include "service/guest/GuestManager.h"
#include "world/path/BlockItem.h"
#include "world/stage/StageManager.h"

namespace tov {

void AnimalGuest::Configure(const Properties& props)
{
    Guest::Configure(props);
    props.Read("idleAnimation", idleAnimation);
    props.Read("sitAnimation", sitAnimation);
    props.Read("walkAnimation_front", walkAnimation_front);
    props.Read("walkAnimation_back", walkAnimation_back);
    props.Read("smileAnimation", smileAnimation);
    props.Read("smileAnimation_sit", smileAnimation_sit);
}

void AnimalGuest::Init()
{
    Guest::Init();
    // Each skin is a child of its own with its animation.
    std::vector<SkeletonRenderer*> skins;
    gameObject().GetComponentsInChildren(skins, true);
    spineObjectList.clear();
    for (SkeletonRenderer* skin : skins)
        spineObjectList.push_back(&skin->gameObject());
    // Without a skin the skeleton stays null, so Play and the walking action do nothing, but the
    // guest can still move.
    if (spineObjectList.empty())
        Log::Error("{}: an animal guest needs at least one skin", gameObject().name);
}

void AnimalGuest::Init(Transform& _spawnTransform)
{
    if (!spineObjectList.empty()) {
        // The upper bound is exclusive: three skins give an index from 0 to 2.
        spineIndex = Random::Range(0, int(spineObjectList.size()));
        // A reused guest may still show the skin of its last visit, so all are hidden before one
        // is shown.
        for (GameObject* skin : spineObjectList)
            skin->SetActive(false);
        spineObjectList[size_t(spineIndex)]->SetActive(true);
        skeleton = spineObjectList[size_t(spineIndex)]->GetComponent<SkeletonRenderer>();
    }
    Guest::Init(_spawnTransform);
}

std::string_view AnimalGuest::CurrentAnimation() const
{
    if (skeleton == nullptr)
        return {};
    // Track 0 is the one Play writes to, so the two must stay in step.
    const auto* track = skeleton->state().GetCurrent(0);
    return track && track->animation ? std::string_view(track->animation->name) : std::string_view();
}

void AnimalGuest::Play(const std::string& animation, bool loop)
{
    if (skeleton != nullptr)
        skeleton->state().SetAnimation(0, animation, loop);
}

bool AnimalGuest::SitsOnChair() const { return mySeat && mySeat->GetCheir(); }

void AnimalGuest::InitMoveData(BlockItem* _start)
{
    Guest::InitMoveData(_start);
    if (skeleton != nullptr && _start != nullptr)
        skeleton->sortingOrder = SUtil::GetSortingLayer(_start->blockPosition.y);
    movingAction = [this] {
        if (skeleton == nullptr)
            return;
        // The order follows the guest's height at each step, so it passes correctly in front of
        // and behind things.
        skeleton->sortingOrder = SUtil::GetSortingLayer(transform().position().y);
        const std::string& walk = isBack ? walkAnimation_back : walkAnimation_front;
        // Setting an animation starts it from the beginning, so doing it at every step would
        // freeze the walk on its first frames.
        if (CurrentAnimation() != walk)
            Play(walk, true);
    };
    // The chair is the table seat's: a guest sits on arriving at the order seat too.
    arriveAction = [this] {
        Play(idleAnimation, true);
        if (SitsOnChair())
            Play(sitAnimation, true);
    };
}

void AnimalGuest::SetMoveData()
{
    Guest::SetMoveData();
    // The first guests of the first stage hurry in, so that a new player sees an order soon: while
    // the menu's first table is still locked, whichever others have opened.
    const auto& menu = CookingTableManager::Instance().GetCookingTableList();
    // Level 0 means locked. An empty menu or a null first entry counts as not locked, so no bonus
    // is given.
    const bool firstTableLocked = !menu.empty() && menu.front() && menu.front()->GetCurrentLevel() == 0;
    if (StageManager::Instance().CheckStage(1, 1) && speedUpCount < kSpeedUpGuests && firstTableLocked) {
        ++speedUpCount;
        // The bonus multiplies the speed left by the base call, so it must follow it: a speed of 2
        // becomes 5. The count never goes down here, so only two guests get it.
        moveSpeed *= kSpeedUpRate;
        Log::Debug("1-1 첫손님 이속 버프 적용");
    }
}

void AnimalGuest::GoHome()
{
    Guest::GoHome();
    Play(SitsOnChair() ? smileAnimation_sit : smileAnimation, false);
    // The handle is kept so that IsSmiling can report the pause and Resetting can cut it short.
    smileRoutine = StartRoutine(SmileCo());
}

Routine AnimalGuest::SmileCo()
{
    co_await Seconds(smileTime);
    smileRoutine.Reset();
    // The walk outlives this routine, so its callbacks check this Ref before they touch the guest.
    Ref<Guest> self(this);
    Move([self, this] {
        if (!self)
            return;
        if (arriveAction)
            arriveAction();
        // The guest leaves the manager's list before it enters the pool, so the list does not keep
        // a guest that may be reused.
        GuestManager::Instance().RemoveRemovingGuest(*this);
        PoolManager::Push(*this);
    }, GuestManager::Instance().endBlockItem.get(), [self, this] {
        if (self && movingAction)
            movingAction();
    });
}

void AnimalGuest::Resetting()
{
    Guest::Resetting();
    // A guest pooled in mid-smile would otherwise wake after the pause and start walking out from
    // the pool.
    StopRoutine(smileRoutine);
}

}  // namespace tov
