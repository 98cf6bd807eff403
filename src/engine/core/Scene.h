#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace tov {

/// The one game scene: it owns the objects, runs their hooks and routines every frame, and
/// destroys what was marked at the end of the frame. `Reload` rebuilds it, keeping only the objects
/// that asked to survive.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene now running (there is one at a time), or null.
    static Scene* Current();

    /// A new empty object, active, under `parent` (null: the root). UI objects get a rectangle
    /// transform.
    GameObject& Create(std::string name, GameObject* parent = nullptr, bool ui = false);
    /// Marks the object and its children; they go at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(GameObject* object)
    {
        if (object)
            Destroy(*object);
    }
    /// Keeps a root object (and its children) alive through `Reload`.
    void DontDestroyOnLoad(GameObject& object);

    /// Begins and ends building a tree from a template: hooks of objects made in between wait
    /// until `EndBuild`, which runs `Awake` and `OnEnable` over the finished tree.
    void BeginBuild(GameObject& root);
    void EndBuild(GameObject& root);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        for (const auto* r : {root.get(), persistentRoot.get()})
            if (T* t = r->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    GameObject& Root() { return *root; }
    RoutineRunner& routines() { return runner; }

    /// Hooks that other engine services run each frame: before the components' Update (input),
    /// and after the routines (tweens). A hook registered with an owner ends when the owner goes.
    using Hook = std::function<void()>;
    int AddPreUpdate(Hook hook);
    int AddPostUpdate(Hook hook);
    void RemoveHook(int id);

    /// One frame of game logic (the caller advances `Time` first).
    void Update();
    /// Destroys everything marked, now.
    void FlushDestroyed();
    /// Destroys every object but the persistent ones, then calls the builder to fill it again.
    void Reload(const std::function<void(Scene&)>& build);

    /// Every live object, parents before their children, for drawing, debugging and the driver.
    /// The walk allocates nothing once it has run: it keeps its stack for the next frame.
    template <class Fn>
    void ForEach(Fn&& fn, bool includeInactive = false);

    /// Changes whenever the tree changes shape: an object made, destroyed, moved among its
    /// siblings or to another parent, a component added. Unique across scenes, so that a reader
    /// may keep what it worked out from the tree (paths, lookups) for as long as this stands.
    uint64_t ShapeVersion() const { return shapeVersion; }

private:
    friend class GameObject;
    friend class Component;
    void RunHooks(std::vector<std::pair<int, Hook>>& hooks);
    void CollectUpdates(GameObject& o);
    /// Something changed what the frame's list of updates holds (an object switched on or off, a
    /// component enabled, woken or added); with `shape`, the tree's shape changed too.
    void TreeChanged(bool shape);

    std::unique_ptr<GameObject> root;
    std::unique_ptr<GameObject> persistentRoot;
    RoutineRunner runner;
    std::vector<GameObject*> pendingDestroy;
    // The components that take part in frames (their Start is due, or they have an Update or a
    // LateUpdate of their own), in hierarchy order; collected again only after a change.
    std::vector<Ref<Component>> updateList;
    bool updateListStale = true;
    uint64_t shapeVersion = 0;
    std::vector<std::pair<int, Hook>> preHooks, postHooks;
    int nextHookId = 1;
    // The object walk's stack, kept between walks; a walk started inside another takes its own.
    std::vector<GameObject*> walkStack;
    bool walking = false;
};

template <class Fn>
void Scene::ForEach(Fn&& fn, bool includeInactive)
{
    std::vector<GameObject*> nested;
    std::vector<GameObject*>& stack = walking ? nested : walkStack;
    // Set back however the walk ends, so that the next one uses the kept stack again.
    struct Unmark {
        bool& flag;
        bool outer;
        ~Unmark()
        {
            if (outer)
                flag = false;
        }
    } unmark{walking, !walking};
    walking = true;
    stack.clear();
    stack.push_back(root.get());
    stack.push_back(persistentRoot.get());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        if (!g->IsAlive() || (!includeInactive && !g->active))
            continue;
        if (g != root.get() && g != persistentRoot.get())
            fn(*g);
        for (auto it = g->kids.rbegin(); it != g->kids.rend(); ++it)
            stack.push_back(it->get());
    }
}

}  // namespace tov
