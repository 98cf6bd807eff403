#pragma once
#include <cstdint>
#include <vector>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tov {

struct ServingJson;
class BlockItem;
class Food;
class SpriteRenderer;
class Transform;

/// One tray spot of the serving pass: the dishes lying on it (only the newest shows), the waypoints
/// where a kitchen cat lays a dish down and a floor cat takes it up, and how many dishes lie on it or
/// are on their way.
class Serving : public Component {
public:
    /// Places the spot under the pass and gives it its picture and its two offsets.
    void Load(const ServingJson& json);
    /// Draws the spot by its height, empties it and binds its two waypoints.
    void Init();
    /// A dish is laid on the spot and becomes the one that shows.
    void AddServing(Food& _food);
    /// A floor cat takes the dish off the spot; the next newest shows.
    void RemoveServing(Food& _food);
    /// Only the newest dish of the spot shows.
    void FoodSetting();

    /// The dishes on the spot, oldest first.
    std::vector<Ref<Food>> foodList;
    Ref<Transform> foodTrm;
    /// Where the kitchen cat stands to lay a dish down, and where the floor cat stands to take it.
    Ref<BlockItem> chefBlock;
    Ref<BlockItem> partBlock;
    /// Dishes lying on the spot or on their way to it: raised when a kitchen cat picks the spot,
    /// lowered when a floor cat takes a dish off.
    int32_t foodCount = 0;
    Ref<SpriteRenderer> sr;
    /// Offsets from the spot to its two waypoints.
    glm::vec2 chefPos{0, 0};
    glm::vec2 partPos{0, 0};
};

}  // namespace tov
