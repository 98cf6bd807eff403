/*
 * Looks its sprite up by name at each draw and puts it out as one quad under the object's
 * transform.
 */
#include "app/game/PictureShow.h"
#include "engine/asset/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"

namespace tov {

void PictureShow::Draw(DrawList& list) const
{
    const Sprite& sprite = Resources::GetSprite(picture);
    // A 4 by 2 sprite with its pivot at (0.5, 0.5) gets a rect from (-2, -1).
    const Rect local{-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y, sprite.size.x,
                     sprite.size.y};
    list.Quad(sprite, transform().localToWorld(), local, Color::White());
}

}  // namespace tov
