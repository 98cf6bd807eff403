#pragma once
#include <optional>
#include <vector>
#include <glm/vec2.hpp>
#include "engine/core/Component.h"
#include "platform/Geometry.h"

namespace tov {

class DrawList;
class Graphic;
class Renderer;

/// The root of a screen-space UI tree: 1080 reference units wide, scaled to the window. Canvases
/// draw above the world in `sortingOrder`. A world-space canvas sits in the world like a sprite
/// (a cooking table's panel) and draws with the world on its sorting layer.
class Canvas : public Component {
public:
    static constexpr glm::vec2 kReferenceSize{1080, 1920};
    int sortingOrder = 0;
    bool worldSpace = false;
    int sortingLayer = 0;

    /// One graphic as the canvas draws it: the faded alpha, the clip of the masks above it (in the
    /// canvas's own units: canvas units, or world units on a world-space canvas) and the locks of
    /// the canvas groups above it.
    /// A graphic, or a renderer (a particle effect, say) placed among the canvas's graphics, which
    /// draws in canvas units at its place in the hierarchy and takes no pointer hits.
    struct Item {
        const Graphic* graphic;
        float alpha;
        std::optional<Rect> clip;
        bool blocksRaycasts;
        bool interactable;
        const Renderer* renderer = nullptr;
    };

    /// Draws this canvas's graphics and renderers in hierarchy order.
    void Draw(DrawList& list) const;
    /// What `Draw` would draw, in drawing order.
    void Collect(std::vector<Item>& out) const;
    void Configure(const Properties& props) override;

    /// The enabled screen-space or world-space canvases that are not inside another canvas, in
    /// drawing order: by sorting layer (world space only), then `sortingOrder`. A canvas inside
    /// another one draws as part of it.
    static std::vector<Canvas*> Roots(bool worldSpace);
    /// The same into a list the caller keeps, which allocates nothing once it has grown.
    static void Roots(bool worldSpace, std::vector<Canvas*>& out);
    /// Not inside another enabled canvas: it draws by itself, not as part of another one.
    bool IsRoot() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable std::vector<Item> scratch;
};

}  // namespace tov
