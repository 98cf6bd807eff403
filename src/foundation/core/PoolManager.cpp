/*
 * Keeps the pools by class name and moves copies in and out of them. `Awake` builds a pool from
 * each template; after that the static `Pop` and `Push` go through the singleton to `Take` and
 * `GiveBack`. Waiting copies are parented to this manager's own object.
 */
#include "foundation/core/PoolManager.h"
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include "engine/core/Log.h"

namespace tov {

void PoolManager::Awake()
{
    for (const PoolTemplate& tpl : templates)
        CreatePool(tpl, tpl.poolingInitCount);
}

bool PoolManager::CreatePool(const PoolTemplate& tpl, int count)
{
    if (!tpl.build || tpl.className.empty()) {
        Log::Error("PoolManager: a template without a pooled class was skipped");
        return false;
    }
    if (pools.contains(tpl.className)) {
        Log::Error("PoolManager: a second template of {} was skipped; its pool already exists",
                   tpl.className);
        return false;
    }
    // The pool's constructor builds its `count` copies right here, which is why a duplicate class
    // is turned away before this line.
    pools.emplace(tpl.className, Pool<PoolableMono>(tpl.build, gameObject(), count));
    return true;
}

PoolableMono* PoolManager::Take(const std::string& key)
{
    auto it = pools.find(key);
    if (it == pools.end()) {
        Log::Error("PoolManager: there is no pool of {}", key);
        return nullptr;
    }
    return it->second.Pop();
}

void PoolManager::Push(PoolableMono& copy)
{
    Instance().GiveBack(copy);
}

void PoolManager::GiveBack(PoolableMono& copy)
{
    // `Pool::Push` refuses a waiting copy as well, but only after `Resetting` would have run on
    // it, so the test is needed here too.
    if (copy.InPool()) {
        Log::Error("PoolManager: {} is already in its pool; the second give-back is ignored",
                   copy.gameObject().name);
        return;
    }
    // A copy is reset on every give-back, before its pool is looked for.
    copy.Resetting();
    auto it = pools.find(copy.TypeName());
    if (it == pools.end()) {
        // Nothing could ever hand it out again, so it is not kept alive in the scene either.
        Log::Error("PoolManager: {} has no pool of {}; it is destroyed", copy.gameObject().name,
                   copy.TypeName());
        copy.gameObject().scene().Destroy(copy.gameObject());
        return;
    }
    it->second.Push(copy, gameObject());
}

std::string PoolManager::KeyOf(const std::type_info& type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The demangled name is allocated with malloc, so it must be released with `free`, not
    // `delete`.
    const std::unique_ptr<char, void (*)(void*)> full(demangled, std::free);
    std::string name = status == 0 && full ? full.get() : type.name();
    // "tov::AnimalGuest" becomes "AnimalGuest". `Take` finds a pool only if this equals the
    // template's `className`.
    if (const size_t colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

}  // namespace tov
