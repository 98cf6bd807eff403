/*
 * Maps event names to lists of handlers, each tied to the component that owns it. Handlers of dead
 * owners are dropped lazily, when their name is next invoked.
 */
#include "engine/world/AnimationEvents.h"

namespace tov {

void AnimationEvents::Register(Component& owner, const std::string& name, std::function<void()> handler)
{
    // Wrapped to ignore the integer, so that one list holds both kinds.
    Register(owner, name, std::function<void(int)>([h = std::move(handler)](int) { h(); }));
}

void AnimationEvents::Register(Component& owner, const std::string& name, std::function<void(int)> handler)
{
    handlers[name].push_back({Ref<Component>(owner), std::move(handler)});
}

void AnimationEvents::Unregister(const Component& owner)
{
    for (auto& [name, list] : handlers)
        std::erase_if(list, [&](const Handler& h) { return h.owner.get() == &owner; });
}

bool AnimationEvents::Invoke(std::string_view name, int argument)
{
    const auto it = handlers.find(name);
    if (it == handlers.end())
        return false;
    std::erase_if(it->second, [](const Handler& h) { return !h.owner; });
    // A handler may register or remove handlers, so call a copy of the list.
    const std::vector<Handler> calls = it->second;
    bool called = false;
    // The owner is tested again because an earlier handler in this round may have destroyed it.
    for (const Handler& h : calls)
        if (h.owner) {
            h.call(argument);
            called = true;
        }
    return called;
}

}  // namespace tov
