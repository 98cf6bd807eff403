#include "foundation/main/InGamePanel.h"
#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {

void InGamePanel::Bind(const Layout& layout)
{
    startUI = layout.Get<StageStartUI>("startUI");
    clearUI = layout.Get<StageClearUI>("clearUI");
    if (startUI)
        startUI->Bind(layout, "startUI/");
    if (clearUI)
        clearUI->Bind(layout, "clearUI/");
}

void InGamePanel::Show() { gameObject().SetActive(true); }

void InGamePanel::Hide() { gameObject().SetActive(false); }

bool InGamePanel::IsStartUIShown() const { return startUI && startUI->gameObject().activeInHierarchy(); }

bool InGamePanel::IsClearUIShown() const { return clearUI && clearUI->gameObject().activeInHierarchy(); }

void InGamePanel::PressStartButton()
{
    if (startUI && startUI->startButton)
        startUI->startButton->onClick.Invoke();
}

}  // namespace tov
