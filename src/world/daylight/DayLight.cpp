/*
 * Tints a guest by scaling a base colour taken once, when the component wakes. DayLightState
 * decides whether a switch changes anything and works out the new colour; the two components only
 * write it to their skeleton or sprite renderer.
 */
#include "world/daylight/DayLight.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace tov {

bool DayLightState::Switch(bool flag, bool update, bool toogle)
{
    // Update outranks toogle: with both set, the flag is applied as given, even if it equals the
    // current state.
    const bool state = toogle && !update ? !curIsLight : flag;
    if (!update && state == curIsLight)
        return false;
    curIsLight = state;
    Rate(state ? kLitRate : kDimRate);
    return true;
}

// Each rate starts from the base, so dimming does not add up: red 0.8 gives 0.4 at half rate and
// 0.8 again at full.
void DayLightState::Rate(float rate)
{
    curRate = rate;
    newRender = {curRender.r * rate, curRender.g * rate, curRender.b * rate, curRender.a};
}

void DayLight::Awake()
{
    if (!meshRenderer)
        meshRenderer = gameObject().GetComponentInChildren<SkeletonRenderer>(true);
    if (meshRenderer)
        light.curRender = meshRenderer->color;
}

void DayLight::LightOnOff(bool flag, bool update, bool toogle)
{
    if (light.Switch(flag, update, toogle))
        Apply();
}

void DayLight::SetColor(float rate)
{
    light.Rate(rate);
    Apply();
}

void DayLight::Apply()
{
    mpb.SetColor(light.newRender);
    // A skeleton draws with its renderer's own tint, which no other renderer shares: the block's
    // colour goes there.
    if (meshRenderer)
        meshRenderer->color = mpb.color();
}

void DayLightSprite::Awake()
{
    if (!sprRenderer)
        sprRenderer = gameObject().GetComponentInChildren<SpriteRenderer>(true);
    if (sprRenderer)
        light.curRender = sprRenderer->color;
}

void DayLightSprite::LightOnOff(bool flag, bool update, bool toogle)
{
    if (light.Switch(flag, update, toogle))
        Apply();
}

void DayLightSprite::SetColor(float rate)
{
    light.Rate(rate);
    Apply();
}

void DayLightSprite::Apply()
{
    if (sprRenderer)
        sprRenderer->color = light.newRender;
}

}  // namespace tov
