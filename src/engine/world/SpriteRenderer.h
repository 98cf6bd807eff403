#pragma once
#include <string_view>
#include "engine/render/Renderer.h"
#include "engine/world/PropertyBlock.h"
#include "platform/Geometry.h"

namespace tov {

struct Sprite;

/// Draws one picture in the world at its pivot and its own size (see `WorldUnits`), tinted by its
/// colour and by its property block, and mirrored on either axis.
class SpriteRenderer : public Renderer {
public:
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void SetSprite(const Sprite* s) { pic = s; }
    /// By resource name ("world/coin"); a missing name shows a visible placeholder and logs.
    void SetSprite(std::string_view name);
    const Sprite* sprite() const { return pic; }

    void SetPropertyBlock(const PropertyBlock& b) { block = b; }
    const PropertyBlock& GetPropertyBlock() const { return block; }

    /// The drawn rectangle in the object's local units, before flipping.
    Rect LocalBounds() const;
    void Draw(DrawList& list) const override;
    void Configure(const Properties& props) override;

private:
    const Sprite* pic = nullptr;
    PropertyBlock block;
};

}  // namespace tov
