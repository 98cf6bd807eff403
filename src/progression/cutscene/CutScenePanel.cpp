#include "progression/cutscene/CutScenePanel.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {

namespace {
constexpr const char* kTitleKey = "cutscene_title";
}  // namespace

void CutScenePanel::Bind(const Layout& layout)
{
    soon.Bind(layout);
    exitButton = layout.Get<Button>("exitButton");
}

void CutScenePanel::Init()
{
    // A page's close button goes back to the restaurant, as the back key does.
    if (exitButton)
        exitButton->onClick.AddListener([] { UIHandler::ShowPanel<InGamePanel>(); });
    UIPanel::Init();
}

void CutScenePanel::Localize() { soon.Localize(kTitleKey); }

}  // namespace tov
