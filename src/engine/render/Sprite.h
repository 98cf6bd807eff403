#pragma once
#include <string>
#include "platform/Geometry.h"
#include "platform/Renderer.h"

namespace tov {

/// Where a picture's texture comes from while it is not made yet: an atlas page is read and
/// uploaded the first time a picture on it is drawn.
class TextureSource {
public:
    /// The page's texture, made now if it is not yet; kNoTexture when it cannot be had.
    virtual TextureId Resident() const = 0;

protected:
    ~TextureSource() = default;
};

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
    const TextureSource* source = nullptr;  ///< makes `texture` when it is still kNoTexture

    /// The texture to draw with, made on first use when its page is not loaded yet.
    TextureId Texture() const
    {
        return texture != kNoTexture || source == nullptr ? texture : source->Resident();
    }

    bool sliced() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

}  // namespace tov
