/*
 * Keeps one spot of the pass: where it stands, which waypoints the two cats use, and which dish on
 * it is visible. Load stores the offsets that Init turns into waypoints, so Load comes first.
 * Adding or removing a dish ends in FoodSetting, which settles what shows.
 */
#include "service/serving/Serving.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/util/SUtil.h"
#include "service/cooking/Food.h"
#include "service/dining/FurnitureSprites.h"
#include "world/map/StageJsonData.h"
#include "world/path/AStarManager.h"
#include "world/path/BlockItem.h"

namespace tov {
namespace {
constexpr const char* kPassPictures = "ServingTable/";
}  // namespace

void Serving::Load(const ServingJson& json)
{
    transform().SetLocalPosition({json.localPos.x, json.localPos.y, 0});
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    if (!sr)
        sr = &gameObject().AddComponent<SpriteRenderer>();
    sr->SetSprite(FurnitureSprite(kPassPictures, json.servingSprite.name));
    chefPos = {json.chefPos.x, json.chefPos.y};
    partPos = {json.partPos.x, json.partPos.y};
}

void Serving::Init()
{
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    // The waypoints are looked up from the world position, so the spot and its parent must already
    // be in place.
    const glm::vec3 world = transform().position();
    if (sr)
        sr->sortingOrder = SUtil::GetSortingLayer(world.y);
    foodList.clear();
    foodCount = 0;
    chefBlock = AStarManager::GetBlockItem(world + glm::vec3(chefPos.x, chefPos.y, 0));
    partBlock = AStarManager::GetBlockItem(world + glm::vec3(partPos.x, partPos.y, 0));
    if (!chefBlock || !partBlock)
        Log::Error("content: a spot of the serving pass at ({}, {}) has no waypoint for its {}", world.x,
            world.y, chefBlock ? "floor cat" : "kitchen cat");
}

void Serving::AddServing(Food& _food)
{
    // foodCount stays as it is here, because ServingTable::GetNearServing already counted this
    // dish when it reserved the place.
    foodList.emplace_back(_food);
    _food.ObjectSetting(transform(), true);
    FoodSetting();
}

void Serving::RemoveServing(Food& _food)
{
    // The dish may have been hidden under a newer one, so it is shown again before it leaves the
    // spot.
    _food.SetVisible(true);
    const auto it = std::ranges::find_if(foodList, [&](const Ref<Food>& f) { return f.get() == &_food; });
    if (it == foodList.end()) {
        // Taking a dish that is not here must not unbook another one's place.
        Log::Error("a dish was taken from a serving spot it did not lie on");
        return;
    }
    foodList.erase(it);
    foodCount -= 1;
    FoodSetting();
}

void Serving::FoodSetting()
{
    // Dishes that went away (back to their pool with the stage) no longer count as lying here.
    std::erase_if(foodList, [](const Ref<Food>& f) { return !f; });
    if (foodList.empty())
        return;
    // Hiding all and then showing the last also covers a removal: with A, B, C lying here, taking
    // C makes B visible.
    for (const Ref<Food>& food : foodList)
        food->SetVisible(false);
    foodList.back()->SetVisible(true);
}

}  // namespace tov
