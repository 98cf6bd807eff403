#include "service/guest/Guest.h"
#include <algorithm>
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/core/PoolManager.h"
#include "foundation/effects/CoinEffect.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/util/SUtil.h"
#include "progression/costume/CostumeManager.h"
#include "service/cat/Cat.h"
#include "service/cat/CatManager.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/cooking/Food.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Seat.h"
#include "service/guest/GuestManager.h"
#include "service/guest/GuestUI.h"
#include "service/order/OrderManager.h"
#include "world/path/BlockItem.h"

namespace tov {

namespace {
// The guest's cheer when a dish reaches it.
constexpr const char* kDeliverSound = "UI_Error";

// A dish belongs to an order line when it is the line's dish: the same "Food" row, or, for a table
// without its row, the same cooking table.
bool SameDish(const tov::Order& line, const Food& food)
{
    const CookingTable* table = line.CookingInfo.get();
    if (table == nullptr)
        return false;
    if (const FoodData* dish = table->GetFoodData())
        return dish->Idx == food.foodData.Idx;
    return table == food.cookingInfo.get();
}
// The cooking table whose revenue a tip is made of: the one that cooked this dish, else the one
// that makes its kind.
const CookingTable* TipKitchen(const Food& food)
{
    if (const CookingTable* table = food.cookingInfo.get())
        return table;
    return CookingTableManager::Instance().GetCookingTable(food.foodData.Idx);
}
}  // namespace

void Guest::Init()
{
    // The bubbles are children of the template; the copy finds its own once.
    std::vector<GuestUI*> bubbles;
    gameObject().GetComponentsInChildren(bubbles, true);
    guestUIList.clear();
    for (GuestUI* bubble : bubbles)
        guestUIList.emplace_back(bubble);
}

void Guest::Init(Transform& _spawnTransform)
{
    InitMoveData(GuestManager::Instance().startBlockItem.get());
    SetMoveData();
    ResetMoveData();
    mySeat = nullptr;
    orderSeat = nullptr;
    ordering = false;
    seating = false;
    transform().SetPosition(_spawnTransform.position());
    for (const Ref<GuestUI>& bubble : guestUIList)
        if (GuestUI* ui = bubble.get())
            ui->Init();
}

void Guest::SetMoveData() { moveSpeed = GuestManager::Instance().GetMoveSpeed(); }

void Guest::InitMoveData(BlockItem* _start) { MovingEntity::InitMoveData(_start); }

void Guest::WalkTo(BlockItem* destination, Action then)
{
    Ref<Guest> self(this);
    Move([self, then = std::move(then)] {
        Guest* guest = self.get();
        if (guest == nullptr)
            return;
        if (guest->arriveAction)
            guest->arriveAction();
        if (then)
            then();
    }, destination, [self] {
        if (Guest* guest = self.get(); guest && guest->movingAction)
            guest->movingAction();
    });
}

void Guest::MoveToOrder(Seat& _orderSeat, Seat& _seat)
{
    ordering = true;
    orderSeat = &_orderSeat;
    mySeat = &_seat;
    for (Seat* seat : {&_orderSeat, &_seat}) {
        seat->SetMyGuest(this);
        seat->SetIsSeating(true);
    }
    Ref<Guest> self(this);
    WalkTo(_orderSeat.GetGuestBlockItem(), [self] {
        if (Guest* guest = self.get())
            OrderManager::Instance().Waiting(*guest);
    });
}

void Guest::Order(Cat* _cat, std::vector<tov::Order> _orderList)
{
    if (orderRoutine.IsRunning())
        return;
    orderRoutine = StartRoutine(OrderCo(_cat, std::move(_orderList)));
}

Routine Guest::OrderCo(Cat* _cat, std::vector<tov::Order> _orderList)
{
    Ref<Cat> cat(_cat);
    const float orderTime = OrderManager::Instance().orderTime;
    float curTime = 0;
    if (cat)
        cat->InteractionUISet(true);
    while (curTime < orderTime) {
        curTime += Time::deltaTime();
        if (cat)
            cat->UpdateInteractionUI(std::min(curTime / orderTime, 1.f), Color::White());
        co_await NextFrame();
    }
    if (cat)
        ReleaseCat(*cat);
    myOrderList = std::move(_orderList);
    GuestUISetting(myOrderList);
    ordering = false;
    orderRoutine.Reset();
    // A car drives on from the order hatch, so the next car may take it at once.
    if (!IsAnimal())
        if (Seat* seat = orderSeat.get())
            seat->SetIsSeating(false);
    CookingTableManager& menu = CookingTableManager::Instance();
    if (!menu.GetFirstOrder())
        menu.SetFirstOrder(true);
    MoveToSeat();
}

void Guest::ReleaseCat(Cat& _cat)
{
    _cat.InteractionUISet(false);
    // A staff cat waiting to join the stage may take the cat's place.
    if (!_cat.CheckSpawnStaff())
        CatManager::Instance().ReturnCat(_cat);
}

void Guest::LeaveWithoutOrder(Cat* _cat)
{
    if (_cat != nullptr)
        ReleaseCat(*_cat);
    ordering = false;
    served = true;
    for (Seat* seat : {mySeat.get(), orderSeat.get()})
        if (seat != nullptr)
            seat->SetIsSeating(false);
    GoHome();
}

void Guest::MoveToSeat()
{
    Seat* seat = mySeat.get();
    if (seat == nullptr)
        return;
    Ref<Guest> self(this);
    WalkTo(seat->GetGuestBlockItem(), [self] {
        Guest* guest = self.get();
        // A guest whose last dish came on the way has left already and never waits at a table.
        if (guest == nullptr || guest->served)
            return;
        guest->seating = true;
        GuestTableManager::Instance().SetDeliverSeat(*guest);
    });
}

void Guest::JustMoveSeat(Seat& _seat)
{
    mySeat = &_seat;
    seating = false;
    _seat.SetMyGuest(this);
    _seat.SetIsSeating(true);
    if (ordering)
        return;
    Ref<Guest> self(this);
    // A walk under way keeps its own arrival step, so a car still driving to its first seat joins
    // the waiting list when it reaches the new one.
    Move([self] {
        if (Guest* guest = self.get()) {
            guest->seating = true;
            if (guest->arriveAction)
                guest->arriveAction();
        }
    }, _seat.GetGuestBlockItem(), [self] {
        if (Guest* guest = self.get(); guest && guest->movingAction)
            guest->movingAction();
    });
}

void Guest::Deliver(Food& _food)
{
    MGSound::instance().PlayEff(kDeliverSound);
    const auto line = std::ranges::find_if(myOrderList, [&_food](const tov::Order& o) {
        return SameDish(o, _food) && o.DeliverCount < o.OrderCount;
    });
    if (line != myOrderList.end()) {
        ++line->DeliverCount;
        Transform* tipPos = mySeat ? mySeat->GetTipPos() : nullptr;
        const glm::vec3 at = tipPos ? tipPos->position() : transform().position();
        CoinEffect* coins = EffectManager::Pop<CoinEffect>(at, tipPos);
        const double costume = CostumeManager::Instance().orderRequire_Costume;
        const BigInt paid = GameManager::GetMoney(SUtil::Multiply(_food.price, costume), true);
        if (coins != nullptr)
            coins->Set(paid);
        if (Seat* seat = mySeat.get())
            if (const CookingTable* kitchen = TipKitchen(_food))
                seat->TipSetting(kitchen->GetCurrentRevenue());
        GuestUISetting(myOrderList);
    }
    PoolManager::Push(_food);
    CheckOrder();
}

bool Guest::AllDelivered() const
{
    return std::ranges::all_of(myOrderList,
                               [](const tov::Order& o) { return o.DeliverCount >= o.OrderCount; });
}

void Guest::CheckOrder()
{
    if (!AllDelivered() || served)
        return;
    served = true;
    if (Seat* seat = mySeat.get())
        seat->SetIsSeating(false);
    if (IsAnimal())
        if (Seat* seat = orderSeat.get())
            seat->SetIsSeating(false);
    OrderManager::Instance().DeliverEnd(*this);
    GoHome();
}

void Guest::GuestUISetting(const std::vector<tov::Order>& _orderList)
{
    for (size_t i = 0; i < guestUIList.size(); ++i) {
        GuestUI* bubble = guestUIList[i].get();
        if (bubble == nullptr)
            continue;
        if (i < _orderList.size())
            bubble->DataSet(_orderList[i]);
        else
            bubble->OrderUISet(false);
    }
}

void Guest::GoHome()
{
    for (const Ref<GuestUI>& bubble : guestUIList)
        if (GuestUI* ui = bubble.get())
            ui->OrderUISet(false);
    // A walk to the table seat still under way ends here, so the way out has its own arrival.
    ResetMoveData();
    GuestManager::Instance().RemoveGuest(*this);
}

void Guest::Resetting()
{
    MovingEntity::Resetting();
    StopRoutine(orderRoutine);
    ordering = false;
    seating = false;
    served = false;
    myOrderList.clear();
}

}  // namespace tov
