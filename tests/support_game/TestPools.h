#pragma once
#include <initializer_list>
#include <string>
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/core/PoolManager.h"
#include "foundation/core/PoolTemplate.h"

namespace tov {

/// A pool manager in the scene with a pool for each of the packaged templates named, its pools
/// filled when it wakes, as the game scene makes its own.
inline PoolManager& MakeTestPools(Scene& scene, std::initializer_list<std::string> templates)
{
    GameObject& pools = scene.Create("PoolManager");
    pools.SetActive(false);
    auto& manager = pools.AddComponent<PoolManager>();
    for (const std::string& name : templates)
        if (const Template* tpl = Template::Load(name))
            manager.templates.push_back(PoolTemplate::FromAsset(*tpl, scene));
    pools.SetActive(true);
    return manager;
}

}  // namespace tov
