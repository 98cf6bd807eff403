#pragma once
#include "engine/core/Component.h"

namespace tov {

class Image;
struct Sprite;

/// One dish cell of a world-map card: the picture of one of the stage's dishes.
class StageFoodUI : public Component {
public:
    /// Takes the cell's picture ("iconImage") from its own object.
    void Awake() override;
    void Set(const Sprite* foodIcon);

    Image* iconImage = nullptr;
};

}  // namespace tov
