/*
 * Turns the walker's movement into a facing, an animation and a drawing order for its body, once a
 * frame after the move.
 */
#include "app/game/StageViewWalker.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "foundation/util/SUtil.h"
#include "engine/core/Transform.h"

namespace tov {

void StageViewWalker::LateUpdate()
{
    if (!body)
        return;
    const bool walking = IsMoving();
    // Going straight up or down keeps the last facing.
    if (moveDir.x != 0)
        body->skeleton().flipX = moveDir.x < 0;
    Show(walking ? (isBack ? "walk_back" : "walk") : (isBack ? "idle_back" : "idle"));
    body->sortingOrder = SUtil::GetSortingLayer(transform().position().y);
}

void StageViewWalker::Show(std::string_view animation)
{
    const auto* current = body->state().GetCurrent(0);
    // Setting the running animation again each frame would keep restarting it.
    if (current == nullptr || current->animation == nullptr || current->animation->name != animation)
        body->state().SetAnimation(0, animation, true);
}

}  // namespace tov
