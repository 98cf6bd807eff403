#include "service/order/OrderManager.h"

namespace tov {

Routine OrderManager::Setting()
{
    running = true;
    co_return;
}

void OrderManager::Stop() { running = false; }

Routine OrderManager::Over()
{
    running = false;
    co_return;
}

}  // namespace tov
