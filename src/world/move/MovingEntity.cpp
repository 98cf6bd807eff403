#include "world/move/MovingEntity.h"
#include <algorithm>
#include <glm/geometric.hpp>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "progression/boost/EfficientSystem.h"
#include "world/path/AStarManager.h"
#include "world/path/BlockItem.h"

namespace tov {

namespace {
// A step shorter than this has no direction.
constexpr float kNoDistance = 0.00001f;
// The waypoint ahead counts as straight above within this sideways distance.
constexpr float kBackWidth = 0.1f;
}  // namespace

void MovingEntity::Start() { isCat = WalksAsCat(); }

void MovingEntity::Resetting() { ResetMoveData(); }

void MovingEntity::InitMoveData(BlockItem* start) { currentBlock = start; }

bool MovingEntity::IsMoving() const { return movingRoutine.IsRunning(); }

void MovingEntity::Move(Action arrive, BlockItem* destination, Action moving)
{
    if (IsMoving()) {
        // A re-target keeps the actions of the walk it replaces: a queue that moves up relies on it.
        Log::Warning("뭐지 왜 이동중이지?");
        StopRoutine(movingRoutine);
    } else {
        arriveAction = std::move(arrive);
        movingAction = std::move(moving);
    }
    ++walkSerial;
    destBlock = destination;
    movingRoutine = StartRoutine(MoveCo());
}

void MovingEntity::ResetMoveData()
{
    ++walkSerial;
    StopRoutine(movingRoutine);
    myBlockList.clear();
}

float MovingEntity::SpeedRate() const
{
    EfficientSystem& boosts = EfficientSystem::Instance();
    return isCat ? boosts.GetCatsMoveSpeedRate() : boosts.GetGuestsMoveSpeedRate();
}

bool MovingEntity::CheckWayPoint()
{
    currentCheckDistance = moveSpeed * Time::deltaTime();
    const BlockItem* target = myBlockList[size_t(currentBlockIndex)].get();
    if (target == nullptr)
        return true;  // a waypoint that went away counts as reached
    const glm::vec3 d = target->blockPosition - transform().position();
    return glm::dot(d, d) <= currentCheckDistance * currentCheckDistance;
}

bool MovingEntity::CheckBack() const
{
    if (currentBlockIndex >= totalBlockIndex)
        return false;
    const BlockItem* target = myBlockList[size_t(currentBlockIndex)].get();
    if (target == nullptr)
        return false;
    const glm::vec3 here = transform().position();
    return std::abs(target->blockPosition.x - here.x) < kBackWidth && target->blockPosition.y > here.y;
}

Routine MovingEntity::MoveCo()
{
    const unsigned walk = walkSerial;
    const auto replaced = [this, walk] { return walkSerial != walk; };

    myBlockList.clear();
    if (!destBlock) {
        // Nowhere on the grid to go (a seat or spot off the waypoints): arrive where it stands, a
        // frame later, so that a chain of such walks cannot recurse.
        Log::Warning("{} has no destination waypoint and arrives where it stands", gameObject().name);
        co_await NextFrame();
        if (replaced())
            co_return;
    } else {
        if (currentBlock)
            for (BlockItem* item : AStarManager::PathFinding(*currentBlock, *destBlock))
                myBlockList.emplace_back(item);
        if (myBlockList.empty()) {
            // No path: head straight for the destination, so the chain of walks goes on.
            Log::Warning("{} found no path to its destination and walks straight there", gameObject().name);
            myBlockList.emplace_back(destBlock);
        }
    }
    currentBlockIndex = 0;
    totalBlockIndex = int(myBlockList.size());

    while (currentBlockIndex < totalBlockIndex) {
        if (movingAction)
            movingAction();
        if (replaced())
            co_return;
        if (CheckWayPoint()) {
            ++currentBlockIndex;
            currentBlock = myBlockList[size_t(std::clamp(currentBlockIndex, 0, totalBlockIndex - 1))];
            isBack = CheckBack();
            ArriveNextBlock();
            if (replaced())
                co_return;
        }
        if (currentBlockIndex < totalBlockIndex) {
            const BlockItem* target = myBlockList[size_t(currentBlockIndex)].get();
            const glm::vec3 here = transform().position();
            const glm::vec3 to = target ? target->blockPosition - here : glm::vec3(0);
            const float length = glm::length(to);
            moveDir = length <= kNoDistance ? glm::vec3(0) : to / length;
            const float m = movable ? 1.f : 0.f;
            transform().SetPosition(here + moveDir * m * (moveSpeed * Time::deltaTime() * SpeedRate()));
            co_await NextFrame();
        } else if (const BlockItem* last = myBlockList.back().get()) {
            co_await LastLegCo(last->blockPosition);
        }
        if (replaced())
            co_return;
    }
    Arrive();
    co_await NextFrame();
}

Routine MovingEntity::LastLegCo(glm::vec3 target)
{
    // The frame that reached the last waypoint ended within one step of it; close the gap smoothly
    // over that frame's time, then stand exactly on it.
    const float smoothTime = currentCheckDistance / moveSpeed;
    float elapsed = 0;
    moveDir = glm::vec3(0);
    const glm::vec3 start = transform().position();
    while (elapsed < smoothTime) {
        const float t = std::clamp(elapsed / smoothTime, 0.f, 1.f);
        transform().SetPosition(start + (target - start) * t);
        elapsed += Time::deltaTime() * (movable ? 1.f : 0.f);
        co_await NextFrame();
    }
    transform().SetPosition(target);
    co_await NextFrame();
}

void MovingEntity::Arrive()
{
    if (!myBlockList.empty())
        currentBlock = myBlockList.back();
    myBlockList.clear();
    movingRoutine.Reset();
    // The action may start the next walk, with actions of its own.
    if (const Action done = arriveAction)
        done();
}

}  // namespace tov
