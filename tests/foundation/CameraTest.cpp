#include <cstdlib>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "support_game/GameAssets.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Camera.h"
#include "foundation/GameComponents.h"
#include "foundation/camera/CameraController.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/map/MapSaverUtility.h"
#include "world/map/StageFileJson.h"

namespace tov {
namespace {

struct WorldPanel : UIPanel {
    void Localize() override {}
};
struct SettingPopup : UIPopup {
    void Localize() override {}
};

constexpr float kMap = 40;
/// World units per canvas unit with the camera's 9.6 half-height over 960 units.
constexpr float kWorldPerUnit = 0.01f;
/// A point of the main screen with no control on it, and one step up the screen from it.
constexpr glm::vec2 kOpenGround{540, 1000};

/// The main camera with its controller, over the main screen built from its own file.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PrepareGameAssets());
        Input::SetOutputToCanvas({1, 1}, {0, 0}, 1920);
        camera = &scene.Create("Main Camera").AddComponent<Camera>();
        camera->transform().SetPosition({0, 0, -10});
        controller = &scene.Create("CameraController").AddComponent<CameraController>();
        GameObject& canvas = scene.Create("Canvas", nullptr, true);
        scene.BeginBuild(canvas);
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<EventSystem>();
        auto& handler = canvas.AddComponent<UIHandler>();
        GameObject& root = Template::Load("screens/InGamePanel")->Instantiate(scene, &canvas);
        layout = std::make_unique<Layout>(root, "screens/InGamePanel.xml");
        auto* panel = root.GetComponent<InGamePanel>();
        panel->Bind(*layout);
        handler.panelList.push_back(panel);
        handler.startPanel = panel;
        handler.panelList.push_back(&scene.Create("WorldPanel", &canvas, true).AddComponent<WorldPanel>());
        GameObject& popup = scene.Create("SettingPopup", &canvas, true);
        handler.popupList.push_back(&popup.AddComponent<SettingPopup>());
        scene.EndBuild(canvas);
        handler.UIDicSetting();
        Frame();
    }
    void TearDown() override { Time::Reset(); }

    void Frame(const std::vector<InputEvent>& events = {})
    {
        Input::BeginFrame();
        for (const InputEvent& e : events)
            Input::Feed(e);
        Time::Advance(1.f / 60);
        scene.Update();
    }
    static InputEvent Pointer(InputEvent::Kind kind, glm::vec2 canvasPoint)
    {
        InputEvent e;
        e.kind = kind;
        e.position = {canvasPoint.x, 1920 - canvasPoint.y};
        return e;
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4)
    {
        Frame({Pointer(InputEvent::Kind::PointerDown, from)});
        for (int i = 1; i <= steps; ++i)
            Frame({Pointer(InputEvent::Kind::PointerMove, from + (to - from) * (float(i) / float(steps)))});
    }
    void Release(glm::vec2 at) { Frame({Pointer(InputEvent::Kind::PointerUp, at)}); }
    void Wheel(float steps)
    {
        InputEvent e;
        e.kind = InputEvent::Kind::Wheel;
        e.position = {kOpenGround.x, 1920 - kOpenGround.y};
        e.wheel = steps;
        Frame({e});
    }
    void FrameStage(float height, float mapSize)
    {
        controller->StartRoutine(controller->CameraSetting({0, height, -10}, mapSize));
        Frame();
    }
    float Height() const { return camera->transform().position().y; }

    Scene scene;
    Camera* camera = nullptr;
    CameraController* controller = nullptr;
    std::unique_ptr<Layout> layout;
};

// Until a stage is framed the camera is held at height 0; a map no higher than the view cannot
// scroll at all.
TEST_F(CameraTest, TheMapsHeightBoundsTheCamera)
{
    camera->transform().SetPosition({0, 5, -10});
    Frame();
    EXPECT_EQ(Height(), 0);
    const float half = controller->camSize;
    EXPECT_NEAR(half, 9.6f, 1e-4f);
    struct Case {
        float map, placed, minY, maxY, height;
    };
    const Case cases[] = {
        {kMap, 20, half, kMap - half, 20},
        {kMap, 35, half, kMap - half, kMap - half},
        {2 * half, 20, half, half, half},
        {10, 0, half, half, half},
    };
    for (const Case& c : cases) {
        FrameStage(c.placed, c.map);
        EXPECT_FLOAT_EQ(controller->minYSize(), c.minY);
        EXPECT_FLOAT_EQ(controller->maxYSize(), c.maxY);
        EXPECT_FLOAT_EQ(Height(), c.height);
    }
}

// The world point grabbed stays under the finger as it moves; the drag stops at the map's ends and
// ends with the finger lifted.
TEST_F(CameraTest, ADragKeepsTheGrabbedPointUnderTheFinger)
{
    ASSERT_EQ(EventSystem::Raycast(kOpenGround), nullptr) << "the test needs an open spot";
    FrameStage(20, kMap);
    const glm::vec3 grabbed = camera->CanvasToWorld(kOpenGround);
    Drag(kOpenGround, kOpenGround + glm::vec2(0, 300));
    EXPECT_TRUE(controller->Dragging());
    EXPECT_NEAR(Height(), 20 - 300 * kWorldPerUnit, 1e-3f);
    EXPECT_NEAR(camera->CanvasToWorld(Input::pointerPosition()).y, grabbed.y, 1e-3f);
    Drag(kOpenGround + glm::vec2(0, 300), kOpenGround + glm::vec2(0, 300) + glm::vec2(0, -2000), 1);
    Release(kOpenGround);
    EXPECT_FALSE(controller->Dragging());
    EXPECT_FLOAT_EQ(Height(), controller->maxYSize()) << "pulled down far: held at the top of the map";
    Frame({Pointer(InputEvent::Kind::PointerMove, kOpenGround + glm::vec2(0, 500))});
    EXPECT_FLOAT_EQ(Height(), controller->maxYSize()) << "a lifted finger drags nothing";
}

TEST_F(CameraTest, TheWheelScrollsWithinTheMap)
{
    FrameStage(20, kMap);
    Wheel(2);
    EXPECT_FLOAT_EQ(Height(), 20 + 2 * CameraController::kWheelStep);
    Wheel(-100);
    EXPECT_FLOAT_EQ(Height(), controller->minYSize());
}

// A drag that starts on a control, and any drag or wheel while a popup is open, during a focus
// tutorial, on another screen or before the first stage is framed, leaves the camera where it is.
TEST_F(CameraTest, NothingScrollsWhereTheMapIsNotInFront)
{
    GameObject& tutorial = scene.Create("tutoPanel", nullptr, true);
    tutorial.SetActive(false);
    TutorialManager::Instance().tutoPanel = &tutorial;
    const Rect shop = layout->Object("shopButton")->transform().GetComponent<RectTransform>()->WorldRect();
    const glm::vec2 onButton{shop.x + shop.w / 2, shop.y + shop.h / 2};
    ASSERT_NE(EventSystem::Raycast(onButton), nullptr);
    struct Case {
        const char* what;
        std::function<void()> set, undo;
        glm::vec2 from;
        bool framed;
        bool wheel = true;  ///< the wheel is stopped too; a drag begun on a button stops only that drag
    };
    auto nothing = [] {};
    auto popup = [] { UIHandler::ShowPopup("SettingPopup"); };
    auto noPopup = [] { UIHandler::HideAllPopup(); };
    auto focus = [&] { tutorial.SetActive(true); };
    auto noFocus = [&] { tutorial.SetActive(false); };
    auto otherPanel = [] { UIHandler::ShowPanel("WorldPanel"); };
    auto mainPanel = [] { UIHandler::ShowPanel("InGamePanel"); };
    const Case cases[] = {
        {"not framed", nothing, nothing, kOpenGround, false},
        {"on a button", nothing, nothing, onButton, true, false},
        {"popup", popup, noPopup, kOpenGround, true},
        {"tutorial", focus, noFocus, kOpenGround, true},
        {"other panel", otherPanel, mainPanel, kOpenGround, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.framed)
            FrameStage(20, kMap);
        c.set();
        Frame();
        const float before = Height();
        Drag(c.from, c.from + glm::vec2(0, 300));
        Release(c.from + glm::vec2(0, 300));
        if (c.wheel)
            Wheel(2);
        EXPECT_FLOAT_EQ(Height(), before);
        c.undo();
        Frame();
    }
    // With all of that undone, the same drag scrolls again.
    FrameStage(20, kMap);
    Drag(kOpenGround, kOpenGround + glm::vec2(0, 300));
    EXPECT_NEAR(Height(), 20 - 300 * kWorldPerUnit, 1e-3f);
}

// Every packaged stage starts with the camera on its marker, inside the map, and a drag either
// way stops half a screen from the map's ends.
TEST_F(CameraTest, EveryStageIsFramedAtItsStartAndScrollsWithinItsMap)
{
    constexpr int kAreas = 3, kStages = 7;
    const float half = controller->camSize;
    for (int area = 1; area <= kAreas; ++area)
        for (int stage = 1; stage <= kStages; ++stage) {
            SCOPED_TRACE(std::to_string(area) + "-" + std::to_string(stage));
            const auto file = MapSaverUtility::TryLoadStageFile(area, stage);
            ASSERT_TRUE(file.data) << (file.errors.empty() ? "" : file.errors.front());
            const float map = file.data->mapSize;
            FrameStage(file.data->camera.y, map);
            EXPECT_FLOAT_EQ(Height(), file.data->camera.y) << "the first view is the marker's";
            EXPECT_FLOAT_EQ(controller->minYSize(), half);
            EXPECT_FLOAT_EQ(controller->maxYSize(), map - half);
            const auto dragTimes = [&](float by) {
                for (int i = 0; i < 6; ++i) {
                    Drag(kOpenGround, kOpenGround + glm::vec2(0, by), 2);
                    Release(kOpenGround + glm::vec2(0, by));
                }
            };
            dragTimes(700);
            EXPECT_FLOAT_EQ(Height(), half) << "pulled down: held at the foot of the map";
            dragTimes(-700);
            EXPECT_FLOAT_EQ(Height(), map - half) << "pushed up: held at the top of the map";
        }
}

}  // namespace
}  // namespace tov
