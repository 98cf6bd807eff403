/*
 * Goes through a fixed list of cat kinds and makes a pool for each one that has none, sized by the
 * template's own initial count. A kind whose template doesn't load is skipped and the others go
 * on.
 */
#include "service/cat/CatPools.h"
#include <string>
#include "engine/asset/Template.h"
#include "foundation/core/PoolManager.h"

namespace tov {

namespace {
constexpr const char* kCatFolder = "templates/service/";
constexpr const char* kCatKinds[] = {"ChefCat", "PartTimeCat", "MasterCat", "StaffCat", "HireCat"};
}  // namespace

void CreateCatPools(Scene& scene)
{
    PoolManager& pools = PoolManager::Instance();
    for (const char* kind : kCatKinds)
        if (!pools.HasPool(kind))
            if (const Template* cat = Template::Load(std::string(kCatFolder) + kind)) {
                const PoolTemplate made = PoolTemplate::FromAsset(*cat, scene);
                pools.CreatePool(made, made.poolingInitCount);
            }
}

}  // namespace tov
