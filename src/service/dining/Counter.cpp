/*
 * Places a counter from its layout record and ties it to a path block where a cat can stand. Load
 * stores the offset of that spot, and Init turns it into a block, so Load has to come first.
 */
#include "service/dining/Counter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/util/SUtil.h"
#include "service/dining/Seat.h"
#include "world/map/StageJsonData.h"
#include "world/path/AStarManager.h"
#include "world/path/BlockItem.h"

namespace tov {

void Counter::Load(const CounterJson& json)
{
    transform().SetLocalPosition({json.localPos.x, json.localPos.y, 0});
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    if (!sr)
        sr = &gameObject().AddComponent<SpriteRenderer>();
    sr->SetSprite(GetCounterSprite(json.counterSprite.name));
    seatPos = {json.seatPos.x, json.seatPos.y};
}

void Counter::Init()
{
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    const glm::vec3 world = transform().position();
    if (sr)
        sr->sortingOrder = SUtil::GetSortingLayer(world.y);
    // seatPos is an offset from the counter, not a world point: a counter at (2, 3) with seatPos
    // (0, -1) asks for the block at (2, 2).
    counterBlock = AStarManager::GetBlockItem(world + glm::vec3(seatPos.x, seatPos.y, 0));
}

BlockItem* Counter::GetCounterBlock() const
{
    return counterBlock.get();
}

const Sprite* Counter::GetCounterSprite(const std::string& name)
{
    return Seat::GetSeatSprite(name);
}

SpriteRenderer* Counter::Renderer() const
{
    return sr.get();
}

}  // namespace tov
