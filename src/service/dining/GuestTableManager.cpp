/*
 * Builds the dining room from layout records, hands out free seats, keeps the list of guests
 * waiting for dishes and places the boxes that open further tables. Setting creates the groups and
 * the serving pass, then gathers the seats of all tables into two sorted lists that the seat
 * searches read from the front. Over empties those lists and gives up the objects, and has to run
 * before the next Setting, which appends to the seat lists without clearing them. On drive-through
 * stages, removing a guest also moves the queue up.
 */
#include "service/dining/GuestTableManager.h"
#include <algorithm>
#include <iterator>
#include <fmt/format.h>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/core/PoolManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/util/SUtil.h"
#include "service/dining/FurnitureSprites.h"
#include "service/dining/GuestTable.h"
#include "service/dining/Seat.h"
#include "service/dining/Table.h"
#include "service/guest/Guest.h"
#include "service/cooking/Food.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "world/box/AddBox.h"
#include "world/map/StageJsonData.h"
#include "world/stage/StageManager.h"

namespace tov {

namespace {
constexpr int kDriveThroughMapType = 3;

// Returns the first seat not taken, which is the one with the lowest index because Setting has
// sorted the lists; null when all are taken.
Seat* FirstFree(const std::vector<Seat*>& seats)
{
    for (Seat* seat : seats)
        if (seat && !seat->IsSeating())
            return seat;
    return nullptr;
}

void SortBySeatIndex(std::vector<Seat*>& seats)
{
    // Stable: seats of the same rank keep the order they were collected in (group, table, seat).
    std::vector<std::pair<size_t, Seat*>> ranked;
    ranked.reserve(seats.size());
    // The original position is stored as a tie-breaker, since std::sort alone does not keep equal
    // elements in order: seats A, B, C with indices 2, 1, 2 come out as B, A, C.
    for (size_t i = 0; i < seats.size(); ++i)
        ranked.emplace_back(i, seats[i]);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.second->SeatIndex() != b.second->SeatIndex())
            return a.second->SeatIndex() < b.second->SeatIndex();
        return a.first < b.first;
    });
    for (size_t i = 0; i < seats.size(); ++i)
        seats[i] = ranked[i].second;
}
}  // namespace

bool GuestTableManager::IsDriveThrough() const
{
    return driveThrough;
}

Routine GuestTableManager::Setting(const std::vector<GuestTableJson>& guestTableJsonList,
                                   const std::optional<ServingTableJson>& servingTableJson)
{
    driveThruChecking = false;
    guestTableList.clear();
    // Without a stage manager the flag keeps the value it was given from outside.
    if (StageManager::HasInstance())
        driveThrough = StageManager::Instance().currentStageData.Map_Type == kDriveThroughMapType;
    for (const GuestTableJson& json : guestTableJsonList) {
        GuestTable& group = MakeGuestTable();
        group.Load(json);
        guestTableList.push_back(&group);
    }
    if (servingTableJson) {
        ServingTable& pass = MakeServingTable();
        pass.Load(*servingTableJson);
        pass.Init();
        if (auto* body = pass.GetComponent<SpriteRenderer>())
            body->sortingOrder = SUtil::GetSortingLayer(pass.transform().position().y);
        servingTable = &pass;
    }
    for (GuestTable* group : guestTableList) {
        // Init comes before the seats are read, because it rebuilds the group's table list.
        group->Init();
        for (Table* table : group->GetTables()) {
            seatList.insert(seatList.end(), table->SeatList().begin(), table->SeatList().end());
            orderSeatList.insert(orderSeatList.end(), table->OrderSeatList().begin(), table->OrderSeatList().end());
        }
    }
    SortBySeatIndex(seatList);
    SortBySeatIndex(orderSeatList);
    // Tables with unlock index 0 are open from the start and need no box.
    LoadTable(0);
    co_await NextFrame{};
}

Routine GuestTableManager::Over()
{
    // The seat and group lists hold plain pointers, so they must not outlive the objects given up
    // here.
    orderSeatList.clear();
    deliverGuestList.clear();
    for (GuestTable* group : guestTableList)
        gameObject().scene().Destroy(group->gameObject());
    guestTableList.clear();
    seatList.clear();
    // Boxes came from the pool and go back to it instead of being destroyed; one that no longer
    // exists is skipped.
    for (const Ref<TableBox>& box : tableBoxList)
        if (TableBox* live = box.get())
            PoolManager::Push(*live);
    tableBoxList.clear();
    if (ServingTable* pass = servingTable.get())
        gameObject().scene().Destroy(pass->gameObject());
    servingTable = nullptr;
    co_await NextFrame{};
}

bool GuestTableManager::OrderTableCheck() const
{
    return GetOrderTable() != nullptr;
}

Seat* GuestTableManager::GetOrderTable() const
{
    return FirstFree(orderSeatList);
}

bool GuestTableManager::TableCheck() const
{
    return TableSearch() != nullptr;
}

Seat* GuestTableManager::TableSearch() const
{
    return FirstFree(seatList);
}

void GuestTableManager::SetDeliverSeat(Guest& _guest)
{
    deliverGuestList.emplace_back(&_guest);
    MGSound::instance().PlayEff("UI_Calculate");
}

std::optional<std::vector<Guest*>> GuestTableManager::GetDeliverGuests() const
{
    std::vector<Guest*> waiting;
    if (!FillDeliverGuests(waiting))
        return std::nullopt;
    return waiting;
}

// A true result can come with an empty list: on a drive-through stage, when the first car has not
// yet reached its seat, somebody waits but nobody can be served.
bool GuestTableManager::FillDeliverGuests(std::vector<Guest*>& out) const
{
    out.clear();
    for (const Ref<Guest>& guest : deliverGuestList)
        if (Guest* live = guest.get())
            out.push_back(live);
    if (out.empty())
        return false;
    // Cars are served one at a time, the first in line once it stands at its seat.
    if (IsDriveThrough())
        out.resize(out.front()->seating ? 1 : 0);
    return true;
}

void GuestTableManager::RemoveDeliverGuest(Guest& _guest)
{
    // References to guests that no longer exist are swept out along with this guest.
    std::erase_if(deliverGuestList, [&_guest](const Ref<Guest>& g) { return g.get() == &_guest || !g; });
    if (!IsDriveThrough())
        return;
    driveThruChecking = true;
    // The cars behind the freed place move up one place each; those ahead of it stay, so that no
    // car drives back through the queue.
    std::vector<Seat*> seats{_guest.mySeat.get()};
    std::vector<Guest*> cars;
    const auto freed = std::ranges::find(seatList, _guest.mySeat.get());
    for (auto it = freed == seatList.end() ? seatList.begin() : std::next(freed); it != seatList.end(); ++it)
        if (Seat* seat = *it; seat->IsSeating() && seat->MyGuest()) {
            seats.push_back(seat);
            cars.push_back(seat->MyGuest());
        }
    // Runs from front to back, so a seat is released by its old car before the next car is sent to
    // it. The old seat is read before JustMoveSeat is called.
    for (size_t i = 0; i < cars.size(); ++i) {
        if (Seat* old = cars[i]->mySeat.get())
            old->SetIsSeating(false);
        if (seats[i])
            cars[i]->JustMoveSeat(*seats[i]);
    }
    driveThruChecking = false;
}

// Tables with one unlock index may lie in several groups, yet they share a single box whose
// opening runs the action of each group. If no box is placed, the callback is not run.
void GuestTableManager::InitTable(int _index, std::function<void()> _callback)
{
    std::vector<AddTableData> data;
    for (GuestTable* group : guestTableList)
        if (group->InitCheckTable(_index))
            data.push_back(group->InitTable(_index));
    if (data.empty()) {
        // An upgrade that names tables the layout does not have places nothing.
        Log::Error("no dining table bears the unlock index {}; no box is placed", _index);
        return;
    }
    glm::vec3 point = data.front().centerPos;
    // The point is folded group by group: with three groups, the third is combined with the result
    // of the first two.
    for (size_t i = 1; i < data.size(); ++i)
        point = SUtil::GetCenterPos(point, data[i].centerPos);
    std::vector<std::function<void()>> actions;
    for (AddTableData& entry : data)
        actions.push_back(std::move(entry.addTableAction));
    TableBox* box = PoolManager::Pop<TableBox>(point, &gameObject());
    if (box == nullptr)
        return;
    // The callback runs only when the box is opened, so it reaches the manager through a Ref that
    // it checks first.
    Ref<GuestTableManager> self(this);
    Ref<TableBox> boxRef(box);
    box->SettingCallback(
        [self, boxRef, actions = std::move(actions), callback = std::move(_callback)] {
            // An opened box leaves the list, so that Over does not push it to the pool later.
            if (GuestTableManager* room = self.get())
                std::erase(room->tableBoxList, boxRef);
            // The tables are switched on before the caller's callback, which can therefore count
            // on them being open.
            for (const auto& action : actions)
                if (action)
                    action();
            if (callback)
                callback();
        },
        {});
    tableBoxList.emplace_back(box);
}

void GuestTableManager::LoadTable(int _index)
{
    for (GuestTable* group : guestTableList)
        group->LoadTable(_index);
}

GuestTable& GuestTableManager::MakeGuestTable()
{
    GameObject& object = gameObject().scene().Create("GuestTable", &gameObject());
    // The renderer is added first, so that GuestTable::Load finds this one and does not add its
    // own.
    object.AddComponent<SpriteRenderer>();
    return object.AddComponent<GuestTable>();
}

ServingTable& GuestTableManager::MakeServingTable()
{
    GameObject& object = gameObject().scene().Create("ServingTable", &gameObject());
    // The pass's body is the template's look: the current area's counter, ordered by its height
    // once it is placed.
    const int area = StageManager::HasInstance() ? StageManager::Instance().currentAreaCount : 1;
    object.AddComponent<SpriteRenderer>().SetSprite(FurnitureSprite("ServingTable/", fmt::format("pass_{}", area)));
    return object.AddComponent<ServingTable>();
}

}  // namespace tov
