#pragma once
#include <memory>
#include <glm/mat4x4.hpp>
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace tov {

class DrawList;

/// A skeleton with its animation state, as the world and the canvas components hold it. Advancing it
/// only moves the clocks; the pose is worked out when it is drawn or asked for, so that a run
/// without drawing stays cheap.
class SkeletonInstance {
public:
    /// Makes a fresh skeleton of the data in its setup pose (null data: none).
    void Reset(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return skel != nullptr; }

    /// For changing skins, slots and tint; the pose is worked out again on the next draw.
    Skeleton& skeleton()
    {
        stale = true;
        return *skel;
    }
    AnimationState& state()
    {
        stale = true;
        return *anim;
    }
    void Advance(float seconds);
    /// The skeleton posed at the animation state's current times.
    const Skeleton& Posed() const;

    /// Draws the slots in draw order through `localToWorld`, with the skeleton's reference pixels
    /// scaled by `unitsPerPixel`, each tinted by its slot, the skeleton and `tint`.
    void Draw(DrawList& list, const glm::mat4& localToWorld, float unitsPerPixel, Color tint) const;

private:
    // The pose is a cache of the clocks: working it out while drawing changes nothing the game sees.
    std::unique_ptr<Skeleton> skel;
    std::unique_ptr<AnimationState> anim;
    mutable bool stale = true;
};

}  // namespace tov
