#include "app/game/StageViewScene.h"
#include <string>
#include "app/game/StageViewer.h"
#include "engine/asset/Template.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "foundation/GameComponents.h"
#include "foundation/core/PoolManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/sound/MGSound.h"

namespace tov {

void BuildStageViewScene(Scene& scene, int area, int stage)
{
    RegisterGameComponents();
    scene.Create("Main Camera").AddComponent<Camera>();
    scene.Create("EventSystem").AddComponent<EventSystem>();
    MGSound::instance();
    // The boxes come from their pools, as in the game; taps reach them through the game's touch.
    GameObject& pools = scene.Create("PoolManager");
    pools.SetActive(false);
    auto& manager = pools.AddComponent<PoolManager>();
    for (const char* kind : {"CatBox", "TableBox", "CookingBox"})
        if (const Template* box = Template::Load(std::string("templates/world/") + kind))
            manager.templates.push_back(PoolTemplate::FromAsset(*box, scene));
    pools.SetActive(true);
    GameManager::Instance();
    scene.Create("StageViewer").AddComponent<StageViewer>().Show(area, stage);
}

}  // namespace tov
