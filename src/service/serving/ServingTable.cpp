/*
 * Runs the pass from layout to pick-up. A dish goes through four steps: GetNearServing reserves a
 * place, ServingDataSetting lays the dish down and records it as pending, GetServingData hands the
 * record to a floor cat, and RemoveServingData lifts the dish. The spot's foodCount covers the
 * whole span from the first step to the last, while servingDataList holds a dish only between the
 * second and the third.
 */
#include "service/serving/ServingTable.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/util/SUtil.h"
#include "service/cooking/Food.h"
#include "service/cooking/SpriteParts.h"
#include "service/dining/FurnitureSprites.h"
#include "service/guest/Guest.h"
#include "service/serving/Serving.h"
#include "world/map/StageJsonData.h"
#include "world/move/MovingEntity.h"
#include "world/path/BlockItem.h"

namespace tov {
namespace {
constexpr const char* kPassPictures = "ServingTable/";

// A record whose guest is gone holds null and matches nobody, even if the list itself contained a
// null.
bool Waiting(const std::vector<Guest*>& guests, const Guest* guest)
{
    return guest != nullptr && std::ranges::find(guests, guest) != guests.end();
}
}  // namespace

ServingData::ServingData(Serving& _serving, Food& _food, Guest& _guest)
    : serving(&_serving), food(&_food), guest(&_guest)
{
}

void ServingTable::Load(const ServingTableJson& json)
{
    transform().SetPosition({json.position.x, json.position.y, 0});
    Scene& scene = gameObject().scene();
    for (const ServingJson& record : json.servingList) {
        GameObject& object = scene.Create("Serving", &gameObject());
        object.AddComponent<SpriteRenderer>();
        Serving& spot = object.AddComponent<Serving>();
        spot.Load(record);
        servingAreaList.emplace_back(spot);
    }
    for (const PartsJson& record : json.partsList) {
        GameObject& object = scene.Create("Parts", &gameObject());
        object.AddComponent<SpriteRenderer>();
        SpriteParts& part = object.AddComponent<SpriteParts>();
        part.Load(record, FurnitureSprite(kPassPictures, record.sprite.name));
        partsList.emplace_back(part);
    }
}

void ServingTable::Init()
{
    for (const Ref<Serving>& spot : servingAreaList)
        if (spot)
            spot->Init();
}

Serving* ServingTable::GetNearServing(const MovingEntity& _cat)
{
    // Distance is measured from the waypoint the cat is on, or from its own position when it has
    // none.
    const glm::vec3 from = _cat.currentBlock ? _cat.currentBlock->blockPosition : _cat.transform().position();
    struct Candidate {
        float distance;
        size_t order;
        Serving* spot;
    };
    std::vector<Candidate> byDistance;
    for (const Ref<Serving>& spot : servingAreaList)
        if (spot)
            byDistance.push_back(
                { SUtil::GetSqrDistance(from, spot->transform().position()), byDistance.size(), spot.get() });
    if (byDistance.empty())
        return nullptr;
    // Equal distances keep the layout's order.
    std::ranges::sort(byDistance, [](const Candidate& a, const Candidate& b) {
        // The sort is not stable by itself, so the layout index decides between equal distances.
        return a.distance != b.distance ? a.distance < b.distance : a.order < b.order;
    });
    Serving* chosen = byDistance.front().spot;
    const size_t considered = std::min(kSpotsConsidered, byDistance.size());
    // The strict comparison keeps the nearer spot on a tie. With counts 2, 1, 1, 0 from near to
    // far the second spot wins; the empty fourth is not considered.
    for (size_t i = 1; i < considered; ++i)
        if (byDistance[i].spot->foodCount < chosen->foodCount)
            chosen = byDistance[i].spot;
    // Reserved now, while the dish is still being carried, so that the next cat already sees this
    // place as taken.
    chosen->foodCount += 1;
    return chosen;
}

void ServingTable::ServingDataSetting(Guest& _guest, Food& _food, const MovingEntity* _cat, Serving& _serving)
{
    servingDataList.emplace_back(_serving, _food, _guest);
    _serving.AddServing(_food);
}

bool ServingTable::CheckServingData(const std::optional<std::vector<Guest*>>& deliverGuestList) const
{
    if (!deliverGuestList)
        return false;
    return std::ranges::any_of(
        servingDataList, [&](const ServingData& d) { return Waiting(*deliverGuestList, d.guest.get()); });
}

std::optional<ServingData> ServingTable::GetServingData(
    const std::optional<std::vector<Guest*>>& deliverGuestList)
{
    if (!deliverGuestList)
        return std::nullopt;
    // Records are appended as dishes are laid down, so the first match is the oldest.
    const auto it = std::ranges::find_if(
        servingDataList, [&](const ServingData& d) { return Waiting(*deliverGuestList, d.guest.get()); });
    if (it == servingDataList.end())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator. The dish itself stays on its spot
    // until RemoveServingData.
    ServingData taken = *it;
    servingDataList.erase(it);
    return taken;
}

void ServingTable::RemoveServingData(const ServingData& _servingData)
{
    Serving* spot = _servingData.serving.get();
    Food* food = _servingData.food.get();
    if (spot && food)
        spot->RemoveServing(*food);
}

}  // namespace tov
