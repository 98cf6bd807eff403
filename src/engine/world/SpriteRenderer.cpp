/*
 * Draws one picture as a quad placed by the object's transform. SetSprite stores a pointer,
 * LocalBounds turns the picture's pixel size and pivot into a rectangle in world units, and Draw
 * hands both to the draw list. Until a picture is set, the bounds are empty and nothing is drawn.
 */
#include "engine/world/SpriteRenderer.h"
#include <glm/gtc/matrix_transform.hpp>
#include "engine/asset/Resources.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/world/WorldUnits.h"

namespace tov {

void SpriteRenderer::SetSprite(std::string_view name) { pic = &Resources::GetSprite(name); }

Rect SpriteRenderer::LocalBounds() const
{
    if (pic == nullptr)
        return {};
    // A 200 x 100 pixel picture becomes 2 x 1 units; with its pivot at (0.5, 0.5) the rectangle is
    // {-1, -0.5, 2, 1}, so the pivot falls on local (0, 0).
    const glm::vec2 size = pic->size * WorldUnits::kUnitsPerPixel;
    return {-pic->pivot.x * size.x, -pic->pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(DrawList& list) const
{
    if (pic == nullptr)
        return;
    glm::mat4 m = transform().localToWorld();
    // Mirroring turns the picture about its pivot, which is the object's origin.
    if (flipX || flipY)
        m = glm::scale(m, glm::vec3(flipX ? -1.f : 1.f, flipY ? -1.f : 1.f, 1.f));
    list.Quad(*pic, m, LocalBounds(), color * block.color());
}

void SpriteRenderer::Configure(const Properties& props)
{
    Renderer::Configure(props);
    std::string text;
    // Without a "sprite" entry the picture already set stays, and no name is looked up.
    if (props.Read("sprite", text))
        SetSprite(text);
    props.Read("color", color);
    props.Read("flipX", flipX);
    props.Read("flipY", flipY);
}

}  // namespace tov
