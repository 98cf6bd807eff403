#include "service/order/OrderManager.h"
#include <algorithm>
#include "service/dining/GuestTableManager.h"
#include "service/guest/Guest.h"

namespace tov {

Routine OrderManager::Setting()
{
    running = true;
    co_return;
}

void OrderManager::Stop() { running = false; }

void OrderManager::Waiting(Guest& _guest) { waitingGuestList.emplace_back(&_guest); }

void OrderManager::DeliverEnd(Guest& _guest)
{
    std::erase_if(waitingGuestList, [&_guest](const Ref<Guest>& g) { return g.get() == &_guest || !g; });
    GuestTableManager::Instance().RemoveDeliverGuest(_guest);
}

Routine OrderManager::Over()
{
    running = false;
    waitingGuestList.clear();
    co_return;
}

}  // namespace tov
