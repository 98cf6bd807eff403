#pragma once
#include <string>
#include "platform/Geometry.h"
#include "platform/Renderer.h"

namespace tov {

/// A picture from an atlas page. Sizes are reference pixels (1080-wide canvas); the pivot is a
/// fraction of the size from the bottom left; the nine-slice border is left, bottom, right, top.
struct Sprite {
    std::string name;
    TextureId texture = kNoTexture;
    Rect uv{0, 0, 1, 1};  ///< in the page, 0..1, y down as in the page's pixels
    glm::vec2 size{0, 0};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0, 0, 0, 0};
    bool placeholder = false;  ///< drawn in place of a missing picture

    bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace tov
