#pragma once
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>
#include <glm/vec3.hpp>
#include "engine/core/Transform.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/Pool.h"
#include "foundation/core/PoolTemplate.h"

namespace tov {

/// Keeps one pool of ready copies per pooled class (characters, dishes, tips, boxes), so that a
/// running stage does not create or destroy scene objects.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    /// The templates, set by whoever assembles the scene before the manager's object is switched on.
    std::vector<PoolTemplate> templates;

    /// Makes and registers the pool of the template's class. A second template of a class that
    /// already has a pool is logged and skipped; false then, or when the template builds nothing.
    bool CreatePool(const PoolTemplate& tpl, int count);

    /// A ready copy of T placed at `position` under `parent` (null: the scene root), after its
    /// `Setting`; null, with an error line, when T has no pool.
    template <class T>
    static T* Pop(glm::vec3 position, GameObject* parent)
    {
        PoolableMono* copy = Instance().Take(KeyOf(typeid(T)));
        if (copy == nullptr)
            return nullptr;
        copy->gameObject().SetParent(parent, true);
        copy->transform().SetPosition(position);
        copy->Setting();
        return dynamic_cast<T*>(copy);
    }

    /// Gives a copy back to the pool of its own class. A copy already in its pool is logged and
    /// ignored; a copy whose class has no pool is logged and destroyed.
    static void Push(PoolableMono& copy);

    bool HasPool(std::string_view className) const { return pools.contains(className); }
    size_t PoolCount() const { return pools.size(); }

protected:
    void Awake() override;

private:
    PoolableMono* Take(const std::string& key);
    void GiveBack(PoolableMono& copy);
    /// The short class name ("AnimalGuest") that pools are keyed by.
    static std::string KeyOf(const std::type_info& type);

    std::map<std::string, Pool<PoolableMono>, std::less<>> pools;
};

}  // namespace tov
