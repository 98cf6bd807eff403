#include "foundation/save/DataManager.h"
#include <map>
#include <string>
#include "foundation/data/DataTableManager.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

void DataManager::Awake()
{
    if (runsDataChain)
        StartRoutine(JsonLoad());
}

Routine DataManager::JsonLoad()
{
    // Every table comes from the packaged copies until the content server's data package exists.
    co_await DataTableManager::Instance().LoadAllJsonData(std::map<std::string, std::string>{});
    co_await Global::Init();
    GameManager::Instance().GetCountryCode();
    UIHandler::Instance().UIDicSetting();
    loaded = true;
    co_await NextFrame{};
}

}  // namespace tov
