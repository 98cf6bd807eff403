#pragma once
#include <string>
#include "engine/render/Renderer.h"

namespace tov {

/// Draws one picture at its object's place, around the picture's pivot: the scene the game shows
/// until its own is assembled.
class PictureShow : public Renderer {
public:
    std::string picture;
    void Draw(DrawList& list) const override;
};

}  // namespace tov
