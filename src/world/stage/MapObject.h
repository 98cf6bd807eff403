#pragma once
#include "engine/core/Component.h"
#include "world/stage/StageAreaType.h"

namespace tov {

/// A thing on the map that belongs to one work area, the floor or the kitchen: the base of the
/// cooking tables.
class MapObject : public Component {
public:
    StageAreaType stageAreaType = StageAreaType::None;
};

}  // namespace tov
