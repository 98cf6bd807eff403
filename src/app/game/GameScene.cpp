#include "app/game/GameScene.h"
#include "app/game/GameApp.h"
#include <string>
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/world/Camera.h"
#include "foundation/GameComponents.h"
#include "foundation/save/DataManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {

constexpr const char* kCanvasTemplate = "scenes/GameCanvas";
constexpr const char* kScreenFolder = "screens/";

/// Hands every screen on the canvas to the handler and binds it to its own file.
void CollectScreens(GameObject& canvas, UIHandler& handler)
{
    for (const auto& child : canvas.children()) {
        auto* screen = child->GetComponent<UIBase>();
        if (screen == nullptr)
            continue;
        const std::string file = kScreenFolder + screen->Key();
        screen->Bind(Layout(*child, file + ".xml"));
        if (auto* panel = dynamic_cast<UIPanel*>(screen))
            handler.panelList.push_back(panel);
        else if (auto* popup = dynamic_cast<UIPopup*>(screen))
            handler.popupList.push_back(popup);
        else
            handler.loadingUI = screen;
        if (dynamic_cast<TitlePanel*>(screen))
            handler.startPanel = static_cast<UIPanel*>(screen);
    }
}

}  // namespace

void BuildGameScene(Scene& scene)
{
    RegisterGameComponents();
    scene.Create("Main Camera").AddComponent<Camera>();
    MGSound::instance();

    // The canvas is built whole before anything on it wakes: the handler registers the screens
    // when it wakes, so its lists must be full by then.
    GameObject& ui = scene.Create("UI", nullptr, true);
    scene.BeginBuild(ui);
    const Template* canvasTemplate = Template::Load(kCanvasTemplate);
    if (canvasTemplate) {
        GameObject& canvas = canvasTemplate->Instantiate(scene, &ui);
        if (auto* handler = canvas.GetComponent<UIHandler>())
            CollectScreens(canvas, *handler);
        else
            Log::Error("{}.xml: the canvas has no UIHandler", kCanvasTemplate);
    }
    GameObject& data = scene.Create("DataManager", &ui);
    data.AddComponent<DataManager>().runsDataChain = true;
    scene.EndBuild(ui);
}

}  // namespace tov

namespace tov {

void ConnectGameScene(GameApp& app)
{
    app.onPause.AddListener([](bool pause) { DataManager::Instance().OnApplicationPause(pause); });
    app.onQuit.AddListener([] { DataManager::Instance().OnApplicationQuit(); });
}

}  // namespace tov
