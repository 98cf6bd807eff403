#include "foundation/ui/widgets/AnimScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tov {

void AnimScript::EventCall(int index)
{
    if (index < 0 || size_t(index) >= events.size()) {
        Log::Error("AnimScript on {}: an animation called event {} of {}", gameObject().Path(), index,
                   events.size());
        return;
    }
    // A copy, since the action may replace the list it sits in.
    if (const auto action = events[size_t(index)])
        action();
}

}  // namespace tov
