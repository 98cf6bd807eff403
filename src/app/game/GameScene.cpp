#include "app/game/GameScene.h"
#include "world/map/StageContentCheck.h"
#include "app/game/GameApp.h"
#include <string>
#include "engine/asset/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/world/Camera.h"
#include "foundation/GameComponents.h"
#include "foundation/camera/CameraController.h"
#include "foundation/debug/CheatUI.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/sound/MGSound.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"
#include "service/cat/CatPools.h"
#include "world/box/BoxPools.h"
#include "service/guest/GuestPools.h"

namespace tov {
namespace {

constexpr const char* kCanvasTemplate = "scenes/GameCanvas";
constexpr const char* kScreenFolder = "screens/";
constexpr const char* kEffectsTemplate = "templates/effects/EffectManager";
constexpr const char* kOverlayTemplate = "templates/debug/CheatUI";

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
    // The stage files are checked with the tables, before anything is played on them.
    StageContentCheck::RegisterWithContentCheck();
    scene.Create("Main Camera").AddComponent<Camera>();
    scene.Create("CameraController").AddComponent<CameraController>();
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
    // Every screen is made once, here: their parsed text is not kept for nothing.
    Template::Release("screens");
    // The unlock boxes wait in their pools for the stage that places them.
    CreateBoxPools(scene);
    CreateGuestPools(scene);
    CreateCatPools(scene);
    // The effects and the overlay make their own objects as they wake, so they come after the build.
    if (const Template* effects = Template::Load(kEffectsTemplate))
        effects->Instantiate(scene, &ui);
    if (CheatUI::Allowed())
        if (const Template* overlay = Template::Load(kOverlayTemplate)) {
            GameObject& root = overlay->Instantiate(scene, &ui);
            if (auto* cheat = root.GetComponent<CheatUI>())
                cheat->Bind(Layout(root, std::string(kOverlayTemplate) + ".xml"));
        }
}

void ReloadGameScene(Scene& scene)
{
    // Gems still flying to their counter would go with the old scene, and the new one reads the file.
    if (EffectManager::CreditInFlight() > 0)
        DataManager::Instance().JsonSave();
    scene.Reload(BuildGameScene);
}

}  // namespace tov

namespace tov {

void ConnectGameScene(GameApp& app)
{
    app.hurry = [] { return GameManager::IsStartUpStepping(); };
    // Gems still flying are paid before the save is written, or leaving the game would lose them.
    app.onPause.AddListener([](bool pause) {
        if (pause)
            EffectManager::CreditInFlight();
        DataManager::Instance().OnApplicationPause(pause);
    });
    app.onQuit.AddListener([] {
        EffectManager::CreditInFlight();
        DataManager::Instance().OnApplicationQuit();
    });
}

}  // namespace tov
