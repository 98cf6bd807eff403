/*
 * Owns two object trees, one emptied by Reload and one kept through it, and drives their
 * components frame by frame. Update runs the pre hooks, Start and Update, the routines, the post
 * hooks and LateUpdate, and last frees what was destroyed. Destroy only marks and queues;
 * FlushDestroyed calls the closing hooks and releases the memory. Edits to the tree go through
 * TreeChanged, which makes the next Update collect its list anew.
 */
#include "engine/core/Scene.h"
#include <algorithm>
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace tov {
namespace {
Scene* currentScene = nullptr;
// Shape versions are drawn from one count, so that no two scenes ever show the same one.
uint64_t lastShapeVersion = 0;
}

Scene::Scene()
    : root(std::make_unique<GameObject>(*this, "<scene>", false)),
      persistentRoot(std::make_unique<GameObject>(*this, "<kept>", false))
{
    persistentRoot->persistent = true;
    shapeVersion = ++lastShapeVersion;
    currentScene = this;
}

Scene::~Scene()
{
    runner.StopAll();
    // Hooks first, while every object still exists, then the memory.
    for (GameObject* r : {root.get(), persistentRoot.get()}) {
        for (auto& k : r->kids)
            k->MarkTreeDying();
        pendingDestroy.clear();
        for (auto& k : r->kids)
            pendingDestroy.push_back(k.get());
        FlushDestroyed();
    }
    // OnDisable and OnDestroy may have started routines since the first call.
    runner.StopAll();
    // A scene built later may have taken the place already, and must keep it.
    if (currentScene == this)
        currentScene = nullptr;
}

Scene* Scene::Current() { return currentScene; }

// The new object takes its active, building and persistent state from the parent, so a child made
// during a build waits with the rest of the tree. The parent's `kids` own it; the caller gets only
// a reference.
GameObject& Scene::Create(std::string name, GameObject* parent, bool ui)
{
    if (parent == nullptr)
        parent = root.get();
    auto object = std::make_unique<GameObject>(*this, std::move(name), ui);
    GameObject& ref = *object;
    ref.parentObject = parent;
    ref.activeTree = parent->activeTree;
    ref.building = parent->building;
    ref.persistent = parent->persistent;
    parent->kids.push_back(std::move(object));
    TreeChanged(true);
    return ref;
}

void Scene::Destroy(GameObject& object)
{
    // A second Destroy ends here, since the first already marked the object. The roots are
    // refused: FlushDestroyed needs a parent to erase from, and they have none.
    if (!object.IsAlive() || &object == root.get() || &object == persistentRoot.get())
        return;
    object.MarkTreeDying();
    pendingDestroy.push_back(&object);
    TreeChanged(true);
}

// The whole top-level tree moves, not just the object: for a grandchild, its ancestors and their
// other children are kept as well.
void Scene::DontDestroyOnLoad(GameObject& object)
{
    GameObject* top = &object;
    while (top->parentObject && top->parentObject != root.get() && top->parentObject != persistentRoot.get())
        top = top->parentObject;
    if (top->parentObject == persistentRoot.get())
        return;
    std::vector<GameObject*> stack{top};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->persistent = true;
        for (auto& k : o->kids)
            stack.push_back(k.get());
    }
    top->SetParent(persistentRoot.get(), true);
}

void Scene::BeginBuild(GameObject& object)
{
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->building = true;
        for (auto& k : o->kids)
            stack.push_back(k.get());
    }
    TreeChanged(false);
}

void Scene::EndBuild(GameObject& object)
{
    // A tree built inside a bigger one waits for the outer build to end.
    if (object.parentObject && object.parentObject->building)
        return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->building = false;
        for (auto& k : o->kids)
            stack.push_back(k.get());
    }
    TreeChanged(false);
    // Comes after the flags are cleared in the whole tree, so that Activate finds no part of it
    // still building.
    if (object.activeInHierarchy())
        object.Activate(true);
}

int Scene::AddPreUpdate(Hook hook)
{
    // Both lists draw ids from one counter, so an id alone tells RemoveHook which hook is meant.
    preHooks.emplace_back(nextHookId, std::move(hook));
    return nextHookId++;
}

int Scene::AddPostUpdate(Hook hook)
{
    postHooks.emplace_back(nextHookId, std::move(hook));
    return nextHookId++;
}

// Empties the function but leaves the entry, because RunHooks may be walking the list by index;
// RunHooks erases empty entries after its loop.
void Scene::RemoveHook(int id)
{
    for (auto* list : {&preHooks, &postHooks})
        for (auto& [hid, hook] : *list)
            if (hid == id)
                hook = nullptr;
}

void Scene::RunHooks(std::vector<std::pair<int, Hook>>& hooks)
{
    // The size is read anew at each step, so a hook added to this list by another one runs in the
    // same pass.
    for (size_t i = 0; i < hooks.size(); ++i)
        if (hooks[i].second) {
            Hook h = hooks[i].second;  // the hook may remove or add hooks
            h();
        }
    std::erase_if(hooks, [](auto& h) { return !h.second; });
}

void Scene::TreeChanged(bool shape)
{
    updateListStale = true;
    if (shape)
        shapeVersion = ++lastShapeVersion;
}

// A switched-off or building object cuts off its whole subtree. Parents come before their
// children, which sets the order of Start, Update and LateUpdate.
void Scene::CollectUpdates(GameObject& o)
{
    if (!o.active || !o.IsAlive() || o.building)
        return;
    for (size_t i = 1; i < o.comps.size(); ++i) {
        Component* c = o.comps[i].get();
        if (c->isEnabled && c->awoken && c->IsAlive() && c->TakesFrames())
            updateList.emplace_back(c);
    }
    for (auto& k : o.kids)
        CollectUpdates(*k);
}

void Scene::Update()
{
    // Runs before the stale test, so what a pre hook changes in the tree counts in this same
    // frame.
    RunHooks(preHooks);
    // The list stands as long as nothing was switched, enabled, woken, added or destroyed since it
    // was collected; what changes during the frame takes effect from the next frame, as it would
    // with a list collected anew each frame.
    if (updateListStale) {
        updateListStale = false;
        updateList.clear();
        CollectUpdates(*root);
        CollectUpdates(*persistentRoot);
    }
    for (size_t i = 0; i < updateList.size(); ++i) {
        Component* c = updateList[i].get();
        if (c == nullptr || !c->isActiveAndEnabled())
            continue;
        if (!c->started) {
            c->started = true;
            c->Start();
            if (!c->isActiveAndEnabled())
                continue;
        }
        c->Update();
    }
    runner.Tick();
    RunHooks(postHooks);
    for (size_t i = 0; i < updateList.size(); ++i)
        if (Component* c = updateList[i].get(); c && c->isActiveAndEnabled() && c->started)
            c->LateUpdate();
    // What has started and found no Update of its own has nothing more to do in frames.
    std::erase_if(updateList, [](const Ref<Component>& r) {
        const Component* c = r.get();
        return c == nullptr || !c->TakesFrames();
    });
    FlushDestroyed();
}

void Scene::FlushDestroyed()
{
    // Closing hooks may destroy more objects; these gather in the emptied queue and are taken in
    // another round.
    while (!pendingDestroy.empty()) {
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy);
        // Only the top-most of each marked subtree is taken apart; its children go with it.
        std::erase_if(batch, [](GameObject* o) {
            for (GameObject* p = o->parentObject; p; p = p->parentObject)
                if (!p->IsAlive())
                    return true;
            return false;
        });
        // Sorting by address brings duplicates together; it also means that separate objects do
        // not get their hooks in the order of the Destroy calls.
        std::sort(batch.begin(), batch.end());
        batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
        for (GameObject* o : batch) {
            std::vector<GameObject*> stack{o};
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                for (auto& c : g->comps) {
                    if (c->enabledCalled) {
                        c->enabledCalled = false;
                        c->OnDisable();
                    }
                    runner.StopAllOf(c.get());
                    if (c->awoken)
                        c->OnDestroy();
                }
                for (auto& k : g->kids)
                    stack.push_back(k.get());
            }
        }
        // A second loop, so that the hooks of the whole batch have run while its objects still
        // exist.
        for (GameObject* o : batch) {
            auto& siblings = o->parentObject->kids;
            auto it = std::find_if(siblings.begin(), siblings.end(), [o](auto& k) { return k.get() == o; });
            if (it != siblings.end()) {
                // Moved out first, so that the object's destructor runs after the erase, when
                // `kids` is whole again.
                std::unique_ptr<GameObject> doomed = std::move(*it);
                siblings.erase(it);
            }
        }
    }
}

void Scene::Reload(const std::function<void(Scene&)>& build)
{
    for (auto& k : root->kids)
        Destroy(*k);
    // The old objects get their closing hooks and are freed before `build` makes new ones; the
    // children of persistentRoot were not queued by the loop above and stay.
    FlushDestroyed();
    if (build)
        build(*this);
}

}  // namespace tov
