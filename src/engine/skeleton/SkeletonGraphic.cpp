/*
 * Ties a `SkeletonInstance` to the canvas: updates advance its clocks, and drawing hands it the
 * object's transform and tint.
 */
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/core/Properties.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonSetup.h"

namespace tov {

namespace {
constexpr float kCanvasUnitsPerPixel = 1;
}

void SkeletonGraphic::Update() { instance.Advance(Time::deltaTime()); }

void SkeletonGraphic::Draw(DrawList& list, float groupAlpha) const
{
    // The group's fade multiplies the graphic's own: alpha 0.5 in a group at 0.5 gives 0.25.
    const Color tint = color.WithAlpha(color.a * groupAlpha);
    instance.Draw(list, transform().localToWorld(), kCanvasUnitsPerPixel, tint);
}

void SkeletonGraphic::Configure(const Properties& props)
{
    Graphic::Configure(props);
    SkeletonSetup::Configure(instance, props);
}

}  // namespace tov
