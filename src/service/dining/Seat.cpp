/*
 * Fills a seat from stage data, then ties it to its table and to the waypoint where its guest
 * stands. Load has to come before Init, which reads the position, chair flag and offset that Load
 * stored. Questions about tips and counters are passed on to the table, and give null or do
 * nothing while no table is linked.
 */
#include "service/dining/Seat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/util/SUtil.h"
#include "service/dining/FurnitureSprites.h"
#include "service/dining/Table.h"
#include "service/guest/Guest.h"
#include "world/map/StageJsonData.h"
#include "world/path/AStarManager.h"
#include "world/path/BlockItem.h"

namespace tov {

void Seat::Load(const SeatJson& json)
{
    transform().SetLocalPosition({json.localPos.x, json.localPos.y, 0});
    seatPos = {json.seatPos.x, json.seatPos.y};
    seatIndex = json.seatIndex;
    chair = json.chair;
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    // A seat from Table::MakeSeat already has a renderer, so one is added only when the lookup
    // finds none.
    if (!sr)
        sr = &gameObject().AddComponent<SpriteRenderer>();
    sr->SetSprite(GetSeatSprite(json.seatSprite.name));
}

void Seat::Init(Table& _table)
{
    isSeating = false;
    table = &_table;
    if (!sr)
        sr = GetComponent<SpriteRenderer>();
    const glm::vec3 world = transform().position();
    if (sr)
        sr->sortingOrder = SortingOrderFor(world.y, chair);
    // The offset is added to the seat's world position: a seat at (2, 1) with seatPos (0.5, 0)
    // takes the waypoint at (2.5, 1).
    guestBlockItem = AStarManager::GetBlockItem(world + glm::vec3(seatPos.x, seatPos.y, 0));
}

int Seat::SortingOrderFor(float worldY, bool chair)
{
    // If the height gives layer 40, the seat draws at 39, behind a guest sorted at that same
    // height.
    return chair ? chairSortingOrder : SUtil::GetSortingLayer(worldY) - 1;
}

void Seat::SetMyGuest(Guest* guest)
{
    myGuest = guest;
}

Guest* Seat::MyGuest() const
{
    return myGuest.get();
}

Table* Seat::GetTable() const
{
    return table.get();
}

BlockItem* Seat::GetGuestBlockItem() const
{
    return guestBlockItem.get();
}

SpriteRenderer* Seat::Renderer() const
{
    return sr.get();
}

Transform* Seat::GetTablePos() const
{
    return table ? &table->transform() : nullptr;
}

void Seat::TipSetting(const BigInt& _price)
{
    if (Table* t = table.get())
        t->TipSetting(_price);
}

Transform* Seat::GetTipPos() const
{
    return table ? table->TipTrm() : nullptr;
}

BlockItem* Seat::GetCounterBlockItem() const
{
    return table ? table->GetCounterBlockItem() : nullptr;
}

BlockItem* Seat::GetOrderCounterBlock() const
{
    return table ? table->GetOrderCounterBlockItem() : nullptr;
}

const Sprite* Seat::GetSeatSprite(const std::string& name)
{
    return FurnitureSprite("Seat/", name);
}

}  // namespace tov
