#include "service/order/OrderManager.h"
#include <algorithm>
#include <optional>
#include <vector>
#include "engine/core/Log.h"
#include "service/cat/Cat.h"
#include "service/cat/CatManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/dining/GuestTableManager.h"
#include "service/guest/Guest.h"
#include "service/serving/ServingTable.h"
#include "world/stage/StageManager.h"

namespace tov {

namespace {
/// The drive-through stages: each car orders several dishes at once.
constexpr int kDriveThroughMapType = 3;

void DropGone(std::vector<Ref<Guest>>& list)
{
    std::erase_if(list, [](const Ref<Guest>& g) { return !g; });
}

/// The table that cooks a line's dish when it has a free spot, else none. A line whose table has no
/// "Food" row (a test's own table) is cooked at that table.
CookingTable* FreeKitchenOf(const tov::Order& line)
{
    CookingTable* info = line.CookingInfo.get();
    if (info == nullptr)
        return nullptr;
    const FoodData* dish = info->GetFoodData();
    if (dish == nullptr)
        return info->CheckCooking() ? info : nullptr;
    CookingTableManager& menu = CookingTableManager::Instance();
    return menu.CheckCookingTable(dish->Idx) ? menu.GetCookingTable(dish->Idx) : nullptr;
}
}  // namespace

Routine OrderManager::Setting()
{
    StopRoutine(orderRoutine);
    servingTable = GuestTableManager::Instance().servingTable;
    isServing = bool(servingTable);
    orderRoutine = StartRoutine(OrderRoutine());
    co_return;
}

void OrderManager::Clear()
{
    StopRoutine(orderRoutine);
    waitingGuestList.clear();
    orderGuestList.clear();
    actCat = nullptr;
}

void OrderManager::Stop() { Clear(); }

Routine OrderManager::Over()
{
    Clear();
    co_return;
}

Routine OrderManager::OrderRoutine()
{
    while (true) {
        TakeOrders();
        if (isServing)
            ServeFromPass();
        if (!orderGuestList.empty())
            CheckOrder();
        co_await NextFrame{};
    }
}

void OrderManager::Waiting(Guest& _waitingGuest) { waitingGuestList.emplace_back(&_waitingGuest); }

void OrderManager::TakeOrders()
{
    DropGone(waitingGuestList);
    CatManager& cats = CatManager::Instance();
    while (!waitingGuestList.empty()) {
        Cat* cat = nullptr;
        if (!cats.CheckReadyCat(StageAreaType::PartTimeArea, cat))
            return;
        actCat = cat;
        Guest& guest = *waitingGuestList.front();
        waitingGuestList.erase(waitingGuestList.begin());
        cat->ReceiveOrder(guest);
    }
}

void OrderManager::ServeFromPass()
{
    ServingTable* pass = servingTable.get();
    if (pass == nullptr)
        return;
    GuestTableManager& room = GuestTableManager::Instance();
    // Asked every frame: the list is kept from one frame to the next, so asking allocates nothing.
    static std::optional<std::vector<Guest*>> deliver{std::in_place};
    const auto waiting = [&]() -> const std::optional<std::vector<Guest*>>& {
        static const std::optional<std::vector<Guest*>> nobody;
        return room.FillDeliverGuests(*deliver) ? deliver : nobody;
    };
    // The cat is asked for last, so that none leaves its idle list without a job.
    if (!pass->CheckServingData(waiting()))
        return;
    Cat* cat = nullptr;
    if (!CatManager::Instance().CheckReadyCat(StageAreaType::PartTimeArea, cat))
        return;
    actCat = cat;
    if (const std::optional<ServingData> record = pass->GetServingData(waiting()))
        cat->ReceiveServing(*record);
    else
        CatManager::Instance().ReturnCat(*cat);
}

void OrderManager::CheckOrder()
{
    DropGone(orderGuestList);
    CatManager& cats = CatManager::Instance();
    for (const Ref<Guest>& ref : orderGuestList) {
        Guest& guest = *ref;
        for (tov::Order& line : guest.myOrderList) {
            if (line.MakeCount >= line.OrderCount)
                continue;
            CookingTable* table = FreeKitchenOf(line);
            if (table == nullptr || table->stageAreaType == StageAreaType::None)
                continue;
            Cat* cat = nullptr;
            if (!cats.CheckReadyCat(table->stageAreaType, cat))
                continue;
            actCat = cat;
            line.MakeCount += 1;
            cat->MakeCook(*table->GetCooking(), guest);
            return;
        }
    }
}

int OrderManager::FoodCount() const
{
    if (StageManager::Instance().currentStageData.Map_Type != kDriveThroughMapType)
        return 1;
    const CookingTable* highest = nullptr;
    int tables = 0;
    for (const Ref<CookingTable>& table : CookingTableManager::Instance().GetCanOrderTableList()) {
        if (!table)
            continue;
        ++tables;
        // Among equal orders the one latest in the list counts.
        if (highest == nullptr || table->GetCraftingData().Order >= highest->GetCraftingData().Order)
            highest = table.get();
    }
    if (highest == nullptr)
        return 1;
    // A car orders at least one dish, and no more kinds than there are to order.
    return std::clamp(highest->GetCraftingData().Car_Order_Num, 1, tables);
}

void OrderManager::Order(Guest& _guest, Cat& _cat)
{
    DropGone(orderGuestList);
    std::vector<Guest*> ordered;
    for (const Ref<Guest>& guest : orderGuestList)
        ordered.push_back(guest.get());
    std::vector<tov::Order> lines = CookingTableManager::Instance().GetOrderTable(FoodCount(), ordered);
    if (lines.empty()) {
        // Nothing on the menu can be ordered: the guest would sit for ever without a dish.
        _guest.LeaveWithoutOrder(&_cat);
        return;
    }
    _guest.Order(&_cat, std::move(lines));
    // Listed at once; its lines are its own only when the gauge ends, so no dish is cooked sooner.
    orderGuestList.emplace_back(&_guest);
}

bool OrderManager::MakeOut(Guest& _guest, Food& _food, Cat* _cat, Serving* _serving)
{
    ServingTable* pass = servingTable.get();
    if (pass == nullptr || _serving == nullptr) {
        Log::Error("서빙 테이블이 왜 없지..?");
        return false;
    }
    pass->ServingDataSetting(_guest, _food, _cat, *_serving);
    return true;
}

void OrderManager::DeliverEnd(Guest& _guest)
{
    std::erase_if(orderGuestList, [&_guest](const Ref<Guest>& g) { return g.get() == &_guest || !g; });
    GuestTableManager::Instance().RemoveDeliverGuest(_guest);
}

Serving* OrderManager::GetNearServing(Cat& _cat)
{
    ServingTable* pass = servingTable.get();
    return pass ? pass->GetNearServing(_cat) : nullptr;
}

}  // namespace tov
