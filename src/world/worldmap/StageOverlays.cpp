#include "engine/asset/Template.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/game/GameManager.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {

void StageStartUI::Bind(const Layout& layout, const std::string& prefix)
{
    startButton = layout.Get<Button>(prefix + "startButton");
}

void StageStartUI::Init()
{
    gameObject().SetActive(false);
    if (startButton == nullptr)
        return;
    startButton->onClick.RemoveAllListeners();
    startButton->onClick.AddListener([this] { gameObject().SetActive(false); });
}

void StageClearUI::Bind(const Layout& layout, const std::string& prefix)
{
    backButton = layout.Get<Button>(prefix + "backButton");
    nextButton = layout.Get<Button>(prefix + "nextButton");
}

void StageClearUI::Init()
{
    gameObject().SetActive(false);
    for (Button* button : {nextButton, backButton}) {
        if (button == nullptr)
            continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            gameObject().SetActive(false);
            GameManager::GameEnd();
        });
    }
}

}  // namespace tov
