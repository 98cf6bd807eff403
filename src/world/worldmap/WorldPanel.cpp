#include "world/worldmap/WorldPanel.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "world_map_title";
}  // namespace

void WorldPanel::Bind(const Layout& layout)
{
    soon.Bind(layout);
    exitButton = layout.Get<Button>("exitButton");
}

void WorldPanel::Init()
{
    // A page's close button goes back to the restaurant, as the back key does.
    if (exitButton)
        exitButton->onClick.AddListener([] { UIHandler::ShowPanel<InGamePanel>(); });
    UIPanel::Init();
}

void WorldPanel::Localize() { soon.Localize(kTitleKey); }

void WorldPanel::Set(
    const AreaGameData& _areaData, const std::vector<StageData>& _stageDataList, int _currentStage)
{
    areaData = _areaData;
    stageDataList = _stageDataList;
    currentStage = _currentStage;
}

}  // namespace tov
