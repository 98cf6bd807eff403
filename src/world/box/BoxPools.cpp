/*
 * Makes one pool for each listed box kind that has none yet, sized by the count in its template.
 */
#include "world/box/BoxPools.h"
#include <string>
#include "engine/asset/Template.h"
#include "foundation/core/PoolManager.h"

namespace tov {

namespace {
constexpr const char* kBoxFolder = "templates/world/";
constexpr const char* kBoxKinds[] = {"CatBox", "TableBox", "CookingBox"};
}  // namespace

void CreateBoxPools(Scene& scene)
{
    PoolManager& pools = PoolManager::Instance();
    // The kind is both the pool's key and the template's file name, so the two must match.
    for (const char* kind : kBoxKinds)
        if (!pools.HasPool(kind))
            if (const Template* box = Template::Load(std::string(kBoxFolder) + kind)) {
                const PoolTemplate made = PoolTemplate::FromAsset(*box, scene);
                pools.CreatePool(made, made.poolingInitCount);
            }
}

}  // namespace tov
