#pragma once
#include <utility>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/core/PoolTemplate.h"

namespace tov {

/// The stack of ready copies behind one pool: the copy given back last is handed out first, and an
/// empty pool makes a new copy, so a pool grows as needed and never shrinks.
template <class T>
class Pool {
public:
    Pool(PoolTemplate::Builder builder, GameObject& parent, int count)
        : build(std::move(builder)), home(parent)
    {
        for (int i = 0; i < count; ++i) {
            T* copy = MakeCopy();
            if (copy == nullptr)
                return;
            copy->gameObject().SetActive(false);
            copy->Init();
            Store(*copy);
        }
    }

    /// A copy switched on, or a new one in its template's state; null when the template builds none.
    T* Pop()
    {
        while (!stack.empty()) {
            T* top = stack.back().get();
            stack.pop_back();
            if (top == nullptr)
                continue;  // destroyed while it waited
            top->inPool = false;
            top->gameObject().SetActive(true);
            return top;
        }
        T* copy = MakeCopy();
        if (copy != nullptr)
            copy->Init();
        return copy;
    }

    /// Switches the copy off and keeps it under `parent`. A copy that is already in the pool is
    /// refused, so that it is never handed to two users.
    bool Push(T& copy, GameObject& parent)
    {
        if (copy.inPool) {
            Log::Error("{} was given back to its pool twice; the second time is ignored",
                       copy.gameObject().name);
            return false;
        }
        copy.gameObject().SetActive(false);
        copy.gameObject().SetParent(&parent, true);
        Store(copy);
        return true;
    }

    size_t Waiting() const { return stack.size(); }

private:
    T* MakeCopy()
    {
        GameObject* parent = home.get();
        if (parent == nullptr || !build)
            return nullptr;
        PoolableMono* made = build(parent->scene(), *parent);
        T* copy = dynamic_cast<T*>(made);
        if (copy == nullptr)
            Log::Error("a pool template under {} built no copy of the pooled class", parent->name);
        return copy;
    }

    void Store(T& copy)
    {
        copy.inPool = true;
        stack.emplace_back(copy);
    }

    PoolTemplate::Builder build;
    Ref<GameObject> home;
    std::vector<Ref<T>> stack;
};

}  // namespace tov
