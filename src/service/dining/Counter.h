#pragma once
#include <string>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

struct CounterJson;
class BlockItem;
class SpriteRenderer;
struct Sprite;

/// Where a cat stands at a dining table: to hand dishes over or to take orders.
class Counter : public Component {
public:
    void Load(const CounterJson& json);
    /// Draws the counter by its height and binds it to the waypoint it names.
    void Init();
    BlockItem* GetCounterBlock() const;
    glm::vec2 SeatPos() const { return seatPos; }
    SpriteRenderer* Renderer() const;
    /// A counter's picture by name; counters take theirs from the seats' folder.
    static const Sprite* GetCounterSprite(const std::string& name);

private:
    Ref<SpriteRenderer> sr;
    glm::vec2 seatPos{0, 0};
    Ref<BlockItem> counterBlock;
};

}  // namespace tov
