#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {

void StageStartUI::Bind(const Layout& layout, const std::string& prefix)
{
    startButton = layout.Get<Button>(prefix + "startButton");
}

void StageClearUI::Bind(const Layout& layout, const std::string& prefix)
{
    backButton = layout.Get<Button>(prefix + "backButton");
    nextButton = layout.Get<Button>(prefix + "nextButton");
}

}  // namespace tov
