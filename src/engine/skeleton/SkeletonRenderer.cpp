/*
 * Runs a skeleton instance as a world component: game time advances it in the update, and drawing
 * passes it this component's world matrix, the world's units per pixel and the colour read from
 * the properties.
 */
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/core/Properties.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/SkeletonSetup.h"
#include "engine/world/WorldUnits.h"

namespace tov {

void SkeletonRenderer::Update() { instance.Advance(Time::deltaTime()); }

void SkeletonRenderer::Draw(DrawList& list) const
{
    instance.Draw(list, transform().localToWorld(), WorldUnits::kUnitsPerPixel, color);
}

void SkeletonRenderer::Configure(const Properties& props)
{
    Renderer::Configure(props);
    props.Read("color", color);
    SkeletonSetup::Configure(instance, props);
}

}  // namespace tov
