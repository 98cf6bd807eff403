#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace tov {

/// A list of listeners. `Invoke` runs a copy of the list, so a listener may add or remove
/// listeners (itself included) while it runs.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener l)
    {
        listeners.emplace_back(nextId, std::move(l));
        return nextId++;
    }
    void RemoveListener(int id)
    {
        std::erase_if(listeners, [id](const auto& p) { return p.first == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t Count() const { return listeners.size(); }

    void Invoke(Args... args) const
    {
        const auto copy = listeners;
        for (const auto& [id, l] : copy)
            if (l)
                l(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
};

}  // namespace tov
