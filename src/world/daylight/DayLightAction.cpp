#include "world/daylight/DayLightAction.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Physics2D.h"
#include "world/daylight/DayLight.h"

namespace tov {

void DayLightAction::Configure(const Properties& props)
{
    props.Read("isLightON", isLightON);
    props.Read("isLightUpdate", isLightUpdate);
    props.Read("isLightToogle", isLightToogle);
}

void DayLightAction::OnTriggerEnter2D(BoxCollider2D& other) const
{
    const GameObject& guest = other.gameObject();
    if (DayLight* skeleton = guest.GetComponentInChildren<DayLight>())
        skeleton->LightOnOff(isLightON, isLightUpdate, isLightToogle);
    else if (DayLightSprite* car = guest.GetComponentInChildren<DayLightSprite>())
        car->LightOnOff(isLightON, isLightUpdate, isLightToogle);
}

// The world has no trigger events of its own: the zone compares this frame's overlaps with the
// last frame's and greets only the newcomers.
void DayLightAction::Awake()
{
    zone = GetComponent<BoxCollider2D>();
    if (zone)
        zone->SetEnabled(false);
}

void DayLightAction::Update()
{
    if (!zone)
        return;
    const Rect box = zone->WorldBounds();
    // The overlaps go into storage kept from frame to frame: a guest standing in the light costs
    // no allocation a frame.
    Physics2D::OverlapBoxAll(box.center(), {box.w, box.h}, hits);
    seen.clear();
    for (BoxCollider2D* hit : hits)
        if (hit != zone.get())
            seen.emplace_back(hit);
    for (const Ref<BoxCollider2D>& hit : seen)
        if (hit && std::find(inside.begin(), inside.end(), hit) == inside.end())
            OnTriggerEnter2D(*hit);
    std::swap(inside, seen);
}

}  // namespace tov
