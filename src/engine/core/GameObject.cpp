/*
 * Maintains the object tree: each parent owns its children through kids, and each object caches in
 * activeTree whether it and all its parents are active. Changes to the tree or to a flag first
 * refresh that cache, then tell Activate to run the hooks of the subtree if the result differs.
 * Activate relies on the refreshed cache, so this order matters. While building is set, hooks are
 * held back.
 */
#include "engine/core/GameObject.h"
#include <algorithm>
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace tov {

GameObject::GameObject(Scene& scene, std::string objectName, bool ui) : name(std::move(objectName)), owner(&scene)
{
    // The transform bypasses Attach and is marked as awoken and enabled by hand, so the first
    // activation runs neither Awake nor OnEnable on it.
    std::unique_ptr<Transform> t = ui ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->owner = this;
    t->awoken = true;
    t->enabledCalled = true;
    xform = t.get();
    comps.push_back(std::move(t));
}

GameObject::~GameObject()
{
    kids.clear();
    comps.clear();
}

int GameObject::siblingIndex() const
{
    if (!parentObject)
        return 0;
    const auto& s = parentObject->kids;
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this)
            return int(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index)
{
    if (!parentObject)
        return;
    auto& s = parentObject->kids;
    const int from = siblingIndex();
    // The index is the final position, counted after the object has been taken out. With children
    // A B C D, moving A to 2 leaves B C D and then gives B C A D. An index of 9 would be clamped
    // to 3.
    index = std::clamp(index, 0, int(s.size()) - 1);
    if (index == from)
        return;
    auto self = std::move(s[size_t(from)]);
    s.erase(s.begin() + from);
    s.insert(s.begin() + index, std::move(self));
    owner->TreeChanged(true);
}

void GameObject::SetAsLastSibling()
{
    if (parentObject)
        SetSiblingIndex(int(parentObject->kids.size()) - 1);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld)
{
    if (newParent == nullptr)
        newParent = persistent ? owner->persistentRoot.get() : owner->root.get();
    if (newParent == parentObject)
        return;
    for (GameObject* p = newParent; p; p = p->parentObject)
        if (p == this)
            return;  // a loop would cut the object off the scene
    // Position and active state are read before the move, since both may differ under the new
    // parent.
    const glm::vec3 world = xform->position();
    const bool wasActive = activeInHierarchy();
    auto& from = parentObject->kids;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& k) { return k.get() == this; });
    // Ownership is taken out of the slot before the erase, which would otherwise destroy this
    // object.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parentObject = newParent;
    newParent->kids.push_back(std::move(self));
    owner->TreeChanged(true);
    RefreshActiveTree();
    if (keepWorld)
        xform->SetPosition(world);
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive && !building)
        Activate(nowActive);
}

void GameObject::RefreshActiveTree()
{
    const bool now = active && (parentObject == nullptr || parentObject->activeTree);
    // Children depend on this object only through activeTree, so an unchanged value ends the walk.
    if (now == activeTree)
        return;
    activeTree = now;
    for (auto& k : kids)
        k->RefreshActiveTree();
}

void GameObject::SetActive(bool on)
{
    if (active == on)
        return;
    const bool was = activeInHierarchy();
    active = on;
    RefreshActiveTree();
    const bool now = activeInHierarchy();
    // Under an inactive parent both values are false: the own flag changes, but no hook runs.
    if (was != now)
        owner->TreeChanged(false);
    if (was != now && !building)
        Activate(now);
}

void GameObject::Activate(bool on)
{
    if (!IsAlive())
        return;
    // Indexing survives a hook that adds components and makes the vector reallocate, which
    // iterators would not.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsAlive())
            continue;
        if (on) {
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
            }
            // Tested after Awake, which may have disabled the component or switched the object
            // off.
            if (c->isEnabled && !c->enabledCalled && active && activeInHierarchy()) {
                c->enabledCalled = true;
                c->OnEnable();
            }
        } else {
            if (c->enabledCalled) {
                c->enabledCalled = false;
                c->OnDisable();
            }
            owner->routines().StopAllOf(c);
        }
    }
    // A hook may have switched this object off again; then the children stay as they are.
    if (on && !activeInHierarchy())
        return;
    // A child whose own flag is off was inactive before and stays so, hence its subtree needs no
    // hooks.
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->active)
            kids[i]->Activate(on);
}

void GameObject::Attach(std::unique_ptr<Component> c)
{
    Component* raw = c.get();
    raw->owner = this;
    comps.push_back(std::move(c));
    owner->TreeChanged(true);
    if (building || !activeInHierarchy())
        return;
    raw->awoken = true;
    raw->Awake();
    // Awake may have toggled the component and so already run OnEnable; the enabledCalled test
    // prevents a second call.
    if (raw->isEnabled && raw->IsAlive() && activeInHierarchy() && !raw->enabledCalled) {
        raw->enabledCalled = true;
        raw->OnEnable();
    }
}

// Nothing is freed here, but lookups such as Find and GetComponent skip the marked objects and
// components from now on.
void GameObject::MarkTreeDying()
{
    MarkDying();
    for (auto& c : comps)
        c->MarkDying();
    for (auto& k : kids)
        k->MarkTreeDying();
}

GameObject* GameObject::Find(std::string_view path) const
{
    // "window/quitButton" first finds the live child "window", then "quitButton" below it. The
    // first match at each level is final, with no return to a later sibling of the same name. An
    // empty path gives this object itself.
    const GameObject* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& k : at->kids)
            if (k->IsAlive() && k->name == part) {
                next = k.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

GameObject* GameObject::FindDeep(std::string_view wanted) const
{
    // All direct children are compared before any is searched, so a direct child wins over a
    // deeper match under an earlier sibling.
    for (const auto& k : kids)
        if (k->IsAlive() && k->name == wanted)
            return k.get();
    for (const auto& k : kids)
        if (GameObject* g = k->FindDeep(wanted))
            return g;
    return nullptr;
}

std::string GameObject::Path() const
{
    // The topmost object is left out of the paths of its descendants.
    if (!parentObject || !parentObject->parentObject)
        return name;
    return parentObject->Path() + "/" + name;
}

}  // namespace tov
