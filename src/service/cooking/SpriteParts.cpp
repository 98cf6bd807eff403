/*
 * Places one furniture part relative to its parent and fills its renderer from the layout record;
 * the renderer is found or added once and reused by later loads.
 */
#include "service/cooking/SpriteParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "world/map/StageJsonData.h"

namespace tov {

void SpriteParts::Load(const PartsJson& json, const Sprite* sprite)
{
    transform().SetLocalPosition({json.localPosition.x, json.localPosition.y, 0});
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    if (!sr)
        sr = &gameObject().AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingOrder = json.sprite.sortingOrder;
}

}  // namespace tov
