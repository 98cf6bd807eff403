#include "foundation/save/DataManager.h"
#include <map>
#include <string>
#include "foundation/content/AssetBundleManager.h"
#include "foundation/content/CDNManager.h"
#include "foundation/data/DataTableManager.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
// How much of the title's gauge the content server's check and the data package fill.
constexpr float kProgressAfterCheck = 0.1f;
constexpr float kProgressAfterPackage = 0.3f;

void ShowProgress(float fraction)
{
    if (auto* title = UIHandler::GetPanel<TitlePanel>())
        title->SetProgress(fraction);
}
}  // namespace

void DataManager::Awake()
{
    if (runsDataChain)
        StartRoutine(JsonLoad());
}

Routine DataManager::JsonLoad()
{
    ShowProgress(0);
    co_await CDNManager::Load();
    ShowProgress(kProgressAfterCheck);
    auto& bundles = AssetBundleManager::Instance();
    co_await bundles.Load();
    ShowProgress(kProgressAfterPackage);
    // The tables are copied out and the package let go; without one every table is packaged.
    auto package = std::move(bundles.jsonAssetBundle).value_or(DataPackage::Tables{});
    bundles.jsonAssetBundle.reset();
    co_await DataTableManager::Instance().LoadAllJsonData(std::move(package));
    co_await Global::Init();
    GameManager::Instance().GetCountryCode();
    UIHandler::Instance().UIDicSetting();
    loaded = true;
    co_await NextFrame{};
}

}  // namespace tov
