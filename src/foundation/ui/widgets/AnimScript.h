#pragma once
#include <functional>
#include <vector>
#include "engine/core/Component.h"

namespace tov {

/// Lets an object's animations call actions that the scene set up, by number.
class AnimScript : public Component {
public:
    std::vector<std::function<void()>> events;

    /// Runs `events[index]` when that slot holds an action. A number outside the list is an error
    /// in the animation: it is logged, and nothing runs.
    void EventCall(int index);
};

}  // namespace tov
