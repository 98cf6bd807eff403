/*
 * Loads the guest and tip templates and makes a pool from each, sized by the template's own
 * initial count.
 */
#include "service/guest/GuestPools.h"
#include <string>
#include "engine/asset/Template.h"
#include "foundation/core/PoolManager.h"

namespace tov {

namespace {
constexpr const char* kGuestFolder = "templates/guest/";
constexpr const char* kGuestKinds[] = {"AnimalGuest", "CarGuest"};
constexpr const char* kTipTemplate = "templates/world/Tip";
}  // namespace

void CreateGuestPools(Scene& scene)
{
    PoolManager& pools = PoolManager::Instance();
    // The kind is both the pool name checked and the end of the template path, as in
    // "templates/guest/CarGuest". A template that does not load is skipped without a pool, so a
    // later call tries it again.
    for (const char* kind : kGuestKinds)
        if (!pools.HasPool(kind))
            if (const Template* guest = Template::Load(std::string(kGuestFolder) + kind)) {
                const PoolTemplate made = PoolTemplate::FromAsset(*guest, scene);
                pools.CreatePool(made, made.poolingInitCount);
            }
    // The tips the tables leave after the guests' dishes.
    if (!pools.HasPool("Tip"))
        if (const Template* tip = Template::Load(kTipTemplate)) {
            const PoolTemplate made = PoolTemplate::FromAsset(*tip, scene);
            pools.CreatePool(made, made.poolingInitCount);
        }
}

}  // namespace tov
