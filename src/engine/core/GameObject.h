#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

class Scene;
class Transform;

/// A node of the scene: a name, an active flag, a transform, components and children.
/// The scene owns every object; create them with `Scene::Create` or from a template, and
/// destroy them with `Scene::Destroy`, which takes effect at the end of the frame.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name, bool ui);
    ~GameObject() override;

    std::string name;

    Scene& scene() const { return *owner; }
    Transform& transform() const { return *xform; }
    GameObject* parent() const { return parentObject; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return kids; }
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Moves under another parent (null: the scene root). With `keepWorld` the world position stays.
    void SetParent(GameObject* newParent, bool keepWorld = true);

    bool activeSelf() const { return active; }
    /// Active, and so is every parent: kept up to date as objects are switched and moved.
    bool activeInHierarchy() const { return activeTree; }
    void SetActive(bool on);

    /// Adds a component. Its `Awake` and `OnEnable` run at once when the object is active and
    /// not being built from a template.
    template <class T, class... A>
    T& AddComponent(A&&... args)
    {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : comps)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive())
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (const auto& c : comps)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive())
                out.push_back(t);
        return out;
    }
    /// The first T on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (const auto& k : kids)
            if (includeInactive || k->active)
                if (T* t = k->GetComponentInChildren<T>(includeInactive))
                    return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !active)
            return;
        for (const auto& c : comps)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive())
                out.push_back(t);
        for (const auto& k : kids)
            k->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->parentObject)
            if (T* t = o->GetComponent<T>())
                return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return comps; }

    /// A descendant by a path of names ("window/quitButton"), or null.
    GameObject* Find(std::string_view path) const;
    /// The first descendant with this name at any depth, or null.
    GameObject* FindDeep(std::string_view name) const;
    /// The component T of that first descendant (or, with `orBelow`, of it or anything below it,
    /// hidden objects included), or null.
    template <class T>
    T* FindDeepComponent(std::string_view name, bool orBelow = false) const
    {
        const GameObject* o = FindDeep(name);
        if (o == nullptr)
            return nullptr;
        return orBelow ? o->GetComponentInChildren<T>(true) : o->GetComponent<T>();
    }
    /// "Canvas/GameQuitPopup/window", for messages.
    std::string Path() const;

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    void Activate(bool on);  // runs the hooks of the subtree when activeInHierarchy changes
    void MarkTreeDying();
    /// Works out `activeTree` again from the own flag and the parent's, and for the children
    /// when it changed.
    void RefreshActiveTree();

    Scene* owner;
    GameObject* parentObject = nullptr;
    Transform* xform = nullptr;
    std::vector<std::unique_ptr<Component>> comps;
    std::vector<std::unique_ptr<GameObject>> kids;
    bool active = true;
    bool activeTree = true;  // active here and in every parent
    bool building = false;  // set while a template is being built: hooks wait for the end
    bool persistent = false;
};

template <class T>
T* Component::GetComponent() const
{
    return gameObject().GetComponent<T>();
}

}  // namespace tov
