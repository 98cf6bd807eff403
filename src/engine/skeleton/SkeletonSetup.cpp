/*
 * Applies a component's properties to a skeleton instance: the data first, then the flip, the skin
 * and the animation, since these act on the skeleton that the data made.
 */
#include "engine/skeleton/SkeletonSetup.h"
#include <string>
#include "engine/core/Properties.h"
#include "engine/skeleton/SkeletonInstance.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace tov {

void SkeletonSetup::Configure(SkeletonInstance& instance, const Properties& props)
{
    std::string name;
    if (props.Read("skeleton", name))
        instance.Reset(SkeletonLibrary::Get(name));
    std::string skin, animation;
    bool loop = true;
    bool flip = false;
    props.Read("skin", skin);
    props.Read("animation", animation);
    props.Read("loop", loop);
    props.Read("flipX", flip);
    // With no skeleton to act on, the failure is reported only if a skeleton, skin or animation
    // was named; a component naming none stays quietly empty.
    if (!instance.valid()) {
        if (!name.empty() || !skin.empty() || !animation.empty())
            props.Fail("skeleton", "names no skeleton that could be read");
        return;
    }
    Skeleton& s = instance.skeleton();
    s.flipX = flip;
    if (!skin.empty()) {
        if (s.SetSkin(skin))
            s.SetSlotsToSetupPose();
        else
            props.Fail("skin", "names no skin of the skeleton");
    }
    if (!animation.empty())
        instance.state().SetAnimation(0, animation, loop);
}

}  // namespace tov
