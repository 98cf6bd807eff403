#pragma once
#include "engine/core/Component.h"

namespace tov {

class DrawList;

/// Base of everything drawn in the world (sprites, skeletons, particles). The camera draws them
/// ordered by sorting layer, then sorting order, then their place in the hierarchy.
class Renderer : public Component {
public:
    int sortingLayer = 0;  ///< an index from `SortingLayers`
    int sortingOrder = 0;
    virtual void Draw(DrawList& list) const = 0;
    /// Reads `sortingLayer` (a layer's name) and `sortingOrder`; renderers read their own after it.
    void Configure(const Properties& props) override;
};

/// The named sorting layers of the world, back to front.
struct SortingLayers {
    static int Index(std::string_view name);  ///< "Default" 0, "Object" 1, "Effect" 2, "UI" 3
};

}  // namespace tov
