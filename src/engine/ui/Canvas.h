#pragma once
#include <glm/vec2.hpp>
#include "engine/core/Component.h"

namespace tov {

class DrawList;

/// The root of a screen-space UI tree: 1080 reference units wide, scaled to the window. Canvases
/// draw above the world in `sortingOrder`. A world-space canvas sits in the world like a sprite
/// (a cooking table's panel) and draws with the world on its sorting layer.
class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceSize{1080, 1920};
    int sortingOrder = 0;
    bool worldSpace = false;
    int sortingLayer = 0;

    /// Draws this canvas's graphics in hierarchy order.
    void Draw(DrawList& list) const;
    void Configure(const Properties& props) override;
};

}  // namespace tov
