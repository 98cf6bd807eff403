/*
 * Feeds guests into the stage from a polling routine and tracks them until they have walked out.
 * CallGuest raises the capacity and starts the routine, which waits for seats, capacity and a
 * clear spawn, takes a guest from the pool and sends it to order. RemoveGuest moves a guest from
 * the present list to the leaving list, which frees its place in the capacity; RemoveRemovingGuest
 * then forgets it. Setting has to come before CallGuest, because it zeroes the capacity.
 */
#include "service/guest/GuestManager.h"
#include <glm/geometric.hpp>
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/core/PoolManager.h"
#include "progression/collection/CollectionSystem.h"
#include "service/dining/GuestTableManager.h"
#include "service/guest/AnimalGuest.h"
#include "service/guest/CarGuest.h"
#include "world/path/BlockItem.h"

namespace tov {

namespace {
void Drop(std::vector<Ref<Guest>>& list, const Guest& guest)
{
    std::erase_if(list, [&guest](const Ref<Guest>& g) { return g.get() == &guest || !g; });
}
}  // namespace

Routine GuestManager::Setting(Ref<BlockItem> _start, Ref<BlockItem> _end, bool _driveThru)
{
    totalGuestCount = 0;
    currentGuestCount = 0;
    driveThru = _driveThru;
    createDelayTime = kCreateDelayTime;
    guestMoveSpeed = kGuestMoveSpeed;
    BlockSetting(std::move(_start), std::move(_end));
    co_await NextFrame{};
}

void GuestManager::BlockSetting(Ref<BlockItem> _start, Ref<BlockItem> _end)
{
    startBlockItem = std::move(_start);
    guestSpawnTrm = startBlockItem ? &startBlockItem->transform() : nullptr;
    endBlockItem = std::move(_end);
}

void GuestManager::CallGuest(int _count)
{
    totalGuestCount += _count;
    // Calls add up: CallGuest(2) and then CallGuest(3) give a capacity of 5, still served by one
    // routine.
    if (!callGuestCo.IsRunning())
        callGuestCo = StartRoutine(CallGuestCo());
}

void GuestManager::AddGuest(int _count) { totalGuestCount += _count; }

bool GuestManager::HasRoomForGuest() const
{
    const GuestTableManager& room = GuestTableManager::Instance();
    // With a capacity of 3 and 3 present no one comes; once one starts to leave, the count is 2
    // and its place is open, though it is still walking out.
    return room.OrderTableCheck() && room.TableCheck() && currentGuestCount < totalGuestCount
        && !room.driveThruChecking && SpawnIsClear();
}

bool GuestManager::SpawnIsClear() const
{
    const Transform* spawn = guestSpawnTrm.get();
    if (!driveThru || spawn == nullptr)
        return true;
    const glm::vec3 at = spawn->position();
    // Leaving cars block the spawn as well, since they are still on the road; pooled ones do not.
    // A car 1.9 away blocks, one at exactly 1.95 does not.
    for (const auto* list : {&guestList, &removeGuestList})
        for (const Ref<Guest>& guest : *list)
            if (guest && !guest->InPool()
                && glm::distance(guest->transform().position(), at) < CarGuest::kFollowDistance)
                return false;
    return true;
}

Routine GuestManager::CallGuestCo()
{
    while (true) {
        if (!HasRoomForGuest()) {
            co_await NextFrame{};
            continue;
        }
        GuestTableManager& room = GuestTableManager::Instance();
        // Both seats are dereferenced on the strength of HasRoomForGuest, so nothing may suspend
        // between that check and this line.
        if (Guest* guest = CreateGuest())
            guest->MoveToOrder(*room.GetOrderTable(), *room.TableSearch());
        co_await Seconds(createDelayTime);
    }
}

Guest* GuestManager::CreateGuest()
{
    Guest* guest = nullptr;
    if (driveThru)
        guest = PoolManager::Pop<CarGuest>({0, 0, 0}, &gameObject());
    else
        guest = PoolManager::Pop<AnimalGuest>({0, 0, 0}, &gameObject());
    if (guest == nullptr)
        return nullptr;
    // With no start waypoint the guest's own transform serves as the spawn point.
    if (Transform* spawn = guestSpawnTrm.get())
        guest->Init(*spawn);
    else
        guest->Init(guest->transform());
    guestList.emplace_back(guest);
    ++currentGuestCount;
    if (int(guestList.size()) != currentGuestCount)
        Log::Error("게스트 숫자 이상함");
    return guest;
}

void GuestManager::RemoveGuest(Guest& _guest)
{
    removeGuestList.emplace_back(&_guest);
    const size_t before = guestList.size();
    Drop(guestList, _guest);
    if (guestList.size() < before)
        --currentGuestCount;
}

void GuestManager::RemoveRemovingGuest(Guest& _guest) { Drop(removeGuestList, _guest); }

float GuestManager::GetMoveSpeed() const
{
    return guestMoveSpeed * float(CollectionSystem::Instance().GetCollectionBuffValue(kGuestSpeedCollection));
}

void GuestManager::UpdateMoveSpeed()
{
    for (auto* list : {&guestList, &removeGuestList})
        for (const Ref<Guest>& guest : *list)
            if (Guest* g = guest.get())
                g->SetMoveData();
}

void GuestManager::Stop()
{
    StopRoutine(callGuestCo);
    createDelayTime = kCreateDelayTime;
    totalGuestCount = 0;
    currentGuestCount = 0;
    // Copies, since a guest going back may touch the lists.
    for (auto* list : {&guestList, &removeGuestList}) {
        const std::vector<Ref<Guest>> guests = *list;
        // Emptied before the pushes, so a RemoveGuest call made during one finds nothing to drop
        // and cannot take the zeroed count below zero.
        list->clear();
        for (const Ref<Guest>& guest : guests)
            if (Guest* g = guest.get(); g && !g->InPool())
                PoolManager::Push(*g);
    }
}

Routine GuestManager::Over()
{
    Stop();
    co_await NextFrame{};
}

}  // namespace tov
