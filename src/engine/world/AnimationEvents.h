#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

/// The methods that a frame animation on this object may call by name: components register their
/// handlers here, and the animator calls them when it reaches an event's frame.
class AnimationEvents : public Component {
public:
    /// Registers a handler owned by a component; it ends with its owner.
    void Register(Component& owner, const std::string& name, std::function<void()> handler);
    /// A handler that takes the event's integer (0 when the event gives none).
    void Register(Component& owner, const std::string& name, std::function<void(int)> handler);
    /// Removes every handler of an owner.
    void Unregister(const Component& owner);

    /// Calls every live handler of the name; false when there is none.
    bool Invoke(std::string_view name, int argument);

private:
    struct Handler {
        Ref<Component> owner;
        std::function<void(int)> call;
    };
    std::map<std::string, std::vector<Handler>, std::less<>> handlers;
};

}  // namespace tov
