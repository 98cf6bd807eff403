#include "service/guest/GuestManager.h"
#include "world/path/BlockItem.h"

namespace tov {

Routine GuestManager::Setting(Ref<BlockItem> startBlock, Ref<BlockItem> endBlock, bool _driveThru)
{
    StartBlock = startBlock;
    EndBlock = endBlock;
    driveThru = _driveThru;
    co_await NextFrame{};
}

void GuestManager::CallGuest(int customerNum)
{
    customerCount = customerNum;
    totalGuestCount = customerNum;
    calling = true;
}

void GuestManager::Stop() { calling = false; }

Routine GuestManager::Over()
{
    calling = false;
    customerCount = 0;
    totalGuestCount = 0;
    StartBlock = nullptr;
    EndBlock = nullptr;
    driveThru = false;
    co_await NextFrame{};
}

}  // namespace tov
