#include "app/game/StageViewScene.h"
#include "app/game/StageViewer.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "foundation/GameComponents.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/MGSound.h"
#include "world/box/BoxPools.h"

namespace tov {

void BuildStageViewScene(Scene& scene, int area, int stage)
{
    RegisterGameComponents();
    scene.Create("Main Camera").AddComponent<Camera>();
    scene.Create("EventSystem").AddComponent<EventSystem>();
    MGSound::instance();
    // The boxes come from their pools, as in the game; taps reach them through the game's touch.
    CreateBoxPools(scene);
    GameManager::Instance();
    scene.Create("StageViewer").AddComponent<StageViewer>().Show(area, stage);
}

}  // namespace tov
