#pragma once
#include <memory>
#include <glm/vec3.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "world/path/Block.h"

namespace tov {

class SpriteRenderer;

/// A waypoint of the stage: characters walk from one to the next. Its marker sprite is only for
/// the designer and goes when the stage is set up.
class BlockItem : public Component {
public:
    /// The waypoint's graph node, made by `Init`.
    std::shared_ptr<Block> block;
    /// The object's world position, read once by `Init`; walkers steer to it.
    glm::vec3 blockPosition{0, 0, 0};
    /// The designer's marker, cleared by `Init`.
    Ref<SpriteRenderer> spriteRenderer;
    /// A standing spot (seat, counter place, cooking place): a path may end here, never pass.
    bool seat = false;
    /// Read by the drive-through cars, not by the grid.
    bool rotationStartPoint = false;

    /// Reads the position, makes the node (id 0 until the manager numbers it) and removes the
    /// marker's sprite.
    void Init();

    void Configure(const Properties& props) override;
};

}  // namespace tov
