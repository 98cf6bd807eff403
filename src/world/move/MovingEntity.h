#pragma once
#include <functional>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/core/PoolableMono.h"

namespace tov {

class BlockItem;

/// The pooled base of everything that walks (cats, guests, cars): one walk at a time from the
/// current waypoint to a destination along the path search's waypoints, at its speed times the
/// boost rate, with an action every stepping frame and one on arrival.
class MovingEntity : public PoolableMono {
public:
    using Action = std::function<void()>;

    /// The path of the running walk (empty when none).
    std::vector<Ref<BlockItem>> myBlockList;
    /// The waypoint stood on or being walked to; the start of the next walk.
    Ref<BlockItem> currentBlock;
    /// The destination of the running or last walk.
    Ref<BlockItem> destBlock;
    int currentBlockIndex = 0;
    int totalBlockIndex = 0;
    /// The waypoint being walked to lies straight above (for the back view).
    bool isBack = false;
    /// World units a second before the boost rate; set by `SetMoveData`.
    float moveSpeed = 0;
    /// Unit direction of the current step; zero in the last leg.
    glm::vec3 moveDir{0, 0, 0};
    Action arriveAction;
    Action movingAction;
    /// This frame's arrival radius, `moveSpeed` times the frame time.
    float currentCheckDistance = 0;
    /// A cat walks at the cats' boost rate, everyone else at the guests'.
    bool isCat = false;
    /// While false the walker does not advance; the walk keeps running.
    bool movable = true;

    /// Starts a walk from `currentBlock` to `destination`. During a walk it re-targets and keeps
    /// the running walk's actions. Either action may be empty.
    void Move(Action arrive, BlockItem* destination, Action moving);
    /// Stops the running walk without arriving and empties the path; the rest stays.
    void ResetMoveData();
    bool CheckWayPoint();
    bool CheckBack() const;
    bool IsMoving() const;

    void Resetting() override;
    /// Places the walker's logical position on a waypoint.
    virtual void InitMoveData(BlockItem* start);
    /// Each subclass sets `moveSpeed`.
    virtual void SetMoveData() = 0;
    /// Called each time a waypoint of the path is reached.
    virtual void ArriveNextBlock() {}

protected:
    void Start() override;
    /// True for the cats, whose walks follow the cats' boost rate.
    virtual bool WalksAsCat() const { return false; }

private:
    Routine MoveCo();
    Routine LastLegCo(glm::vec3 target);
    float SpeedRate() const;
    void Arrive();

    RoutineHandle movingRoutine;
    unsigned walkSerial = 0;  ///< tells a re-targeted walk's routine from the one that replaced it
};

}  // namespace tov
