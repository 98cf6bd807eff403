#pragma once

namespace tov {

class Scene;
class DrawList;

/// Puts one frame of a scene into a draw list: the main camera's background, the world's renderers
/// by sorting layer, order and place in the hierarchy, then the screen canvases by their order.
/// It only reads the scene.
class FrameDrawer {
public:
    static void Draw(Scene& scene, DrawList& list);
};

}  // namespace tov
