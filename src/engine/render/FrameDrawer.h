#pragma once
#include <optional>
#include <vector>
#include "platform/Geometry.h"

namespace tov {

class Scene;
class DrawList;
class Letterbox;
class Renderer;
class Canvas;

/// Puts one frame of a scene into a draw list: the main camera's background, the world's renderers
/// by sorting layer, order and place in the hierarchy, then the screen canvases by their order.
/// It only reads the scene, and keeps its lists from frame to frame, so that a steady frame
/// allocates nothing.
class FrameDrawer {
public:
    /// With `backgroundCleared` the renderer has already cleared the frame to the camera's
    /// background (see `ClearColor`), and the background quad is left out.
    void Draw(Scene& scene, DrawList& list, bool backgroundCleared = false);

    /// The colour a frame can be cleared to in place of the camera's background quad: the main
    /// camera's background when it is opaque and the game view fills the whole output.
    static std::optional<Color> ClearColor(const Letterbox& box);

private:
    /// Something to draw, and where it falls in the order.
    struct Item {
        int layer;
        int order;
        int sequence;  // its place in the hierarchy, parents first
        const Renderer* renderer;
        const Canvas* canvas;
    };
    void CollectWorld(Scene& scene);
    static void CoverBars(DrawList& list);

    std::vector<Item> world;
    std::vector<Canvas*> screens;
};

}  // namespace tov
