#pragma once
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

class Stage;

/// One area of the world: its number in the layout files' names and its stages, stage i + 1 at
/// position i.
class Area : public Component {
public:
    /// Rebuilds `stageList` from the stages below the area, by their `index`.
    void Init();

    int index = 0;
    std::vector<Ref<Stage>> stageList;
};

}  // namespace tov
