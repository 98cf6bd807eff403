#pragma once
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace tov {

/// Base of every manager that exists once in the game scene: `T::Instance()` gives the live one,
/// else the first active one in the scene, else a new object named after the class.
template <class T>
class MonoSingleton : public Component {
public:
    static T& Instance()
    {
        const std::lock_guard<std::recursive_mutex> hold(lockObject);
        if (!instance || !instance->isActiveAndEnabled())
            instance = FindActive();
        if (!instance)
            instance = Ref<T>(MakeNew());
        return *instance;
    }

    /// True while a live instance is cached, without finding or making one.
    static bool HasInstance() { return bool(instance); }

protected:
    // A singleton that is switched off or goes away is forgotten, so the next call looks again.
    // A class that overrides these calls them too.
    void OnDisable() override { Forget(); }
    void OnDestroy() override { Forget(); }

private:
    // Only T itself derives from its singleton base.
    MonoSingleton() = default;
    friend T;

    void Forget()
    {
        const std::lock_guard<std::recursive_mutex> hold(lockObject);
        if (instance.get() == this)
            instance = nullptr;
    }

    static Scene& CurrentScene()
    {
        Scene* scene = Scene::Current();
        if (scene == nullptr)
            throw std::logic_error("a scene singleton was asked for while no scene exists");
        return *scene;
    }

    static T* FindActive()
    {
        std::vector<T*> found;
        CurrentScene().ForEach([&found](GameObject& o) {
            if (found.empty())
                for (T* t : o.GetComponents<T>())
                    if (t->isActiveAndEnabled()) {
                        found.push_back(t);
                        break;
                    }
        });
        return found.empty() ? nullptr : found.front();
    }

    static T* MakeNew()
    {
        GameObject& object = CurrentScene().Create("singleton");
        T& made = object.AddComponent<T>();
        object.name = std::string(made.TypeName());
        return &made;
    }

    static inline std::recursive_mutex lockObject;
    static inline Ref<T> instance;
};

}  // namespace tov
