/*
 * Turns a placed object into a waypoint: Configure reads its flags, and Init then copies position
 * and seat into a new node, so later changes to either do not reach that node.
 */
#include "world/path/BlockItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"

namespace tov {

void BlockItem::Init()
{
    blockPosition = transform().position();
    block = std::make_shared<Block>(blockPosition.x, blockPosition.y, seat, int16_t(0));
    if (!spriteRenderer)
        spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer)
        spriteRenderer->SetSprite(static_cast<const Sprite*>(nullptr));
}

void BlockItem::Configure(const Properties& props)
{
    props.Read("seat", seat);
    props.Read("rotationStartPoint", rotationStartPoint);
}

}  // namespace tov
