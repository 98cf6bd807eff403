#pragma once
#include "engine/core/Component.h"
#include "platform/Geometry.h"

namespace tov {

class DrawList;

/// Base of everything drawn on a canvas (images, labels). Canvases draw their graphics in
/// hierarchy order, parents before children; a graphic with `raycastTarget` takes pointer hits.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    /// Draws with the alpha of the canvas groups above it already multiplied in.
    virtual void Draw(DrawList& list, float groupAlpha) const = 0;
    void Configure(const Properties& props) override;
};

}  // namespace tov
