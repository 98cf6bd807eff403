#pragma once
#include <functional>
#include <string>
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/core/PoolableMono.h"

namespace tov {

/// What a pool makes its copies from: the class its copies carry, how many to make up front, and a
/// builder of one new copy under a parent.
struct PoolTemplate {
    using Builder = std::function<PoolableMono*(Scene& scene, GameObject& parent)>;

    std::string className;
    int poolingInitCount = 0;
    Builder build;

    /// A template from an asset template whose root carries the pooled component. One copy is
    /// built under an inactive holder to learn the class and the count, then thrown away; an asset
    /// whose root has no pooled component gives a template without a builder, and an error.
    static PoolTemplate FromAsset(const Template& asset, Scene& scene)
    {
        PoolTemplate made;
        made.build = [&asset](Scene& s, GameObject& parent) -> PoolableMono* {
            return asset.Instantiate(s, &parent).GetComponent<PoolableMono>();
        };
        GameObject& holder = scene.Create("template probe");
        holder.SetActive(false);
        if (PoolableMono* probe = made.build(scene, holder)) {
            made.className = std::string(probe->TypeName());
            made.poolingInitCount = probe->poolingInitCount;
        } else {
            Log::Error("the template {} has no pooled component on its root", asset.file());
            made.build = nullptr;
        }
        scene.Destroy(holder);
        return made;
    }
};

}  // namespace tov
