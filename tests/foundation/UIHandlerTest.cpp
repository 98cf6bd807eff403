#include <gtest/gtest.h>
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"
#include "services/settings/GameQuitPopup.h"
#include "commerce/offline/OfflinePopup.h"
#include "commerce/shop/PackagePanel.h"
#include "engine/asset/Template.h"
#include "engine/ui/Image.h"
#include "services/update/UpdateNoticePopup.h"

namespace tov {
namespace {

// Screens that only record what is done to them, so the registry's rules can be seen alone.
struct ProbePopupA : UIPopup {
    void Localize() override {}
};
struct ProbePopupB : UIPopup {
    void Localize() override {}
};
struct ProbePanel : UIPanel {
    void Localize() override {}
};

class UIHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Time::Reset();
        GameObject& canvas = scene.Create("Canvas", nullptr, true);
        scene.BeginBuild(canvas);
        handler = &canvas.AddComponent<UIHandler>();
        a = AddPopup<ProbePopupA>(canvas);
        b = AddPopup<ProbePopupB>(canvas);
        offline = AddPopup<OfflinePopup>(canvas);
        update = AddPopup<UpdateNoticePopup>(canvas);
        quit = AddPopup<GameQuitPopup>(canvas);
        // The quit question gets a window and a dim layer, so that its animations have parts to move.
        scene.Create("popupObject", &quit->gameObject(), true);
        scene.Create("backGround", &quit->gameObject(), true).AddComponent<Image>();
        quit->Bind(Layout(quit->gameObject(), "test"));
        inGame = AddPanel<InGamePanel>(canvas);
        other = AddPanel<ProbePanel>(canvas);
        title = AddPanel<TitlePanel>(canvas);
        handler->startPanel = inGame;
        scene.EndBuild(canvas);
        handler->UIDicSetting();
    }

    template <class T>
    T* AddPopup(GameObject& canvas)
    {
        GameObject& o = scene.Create(std::string(ClassName<T>()), &canvas, true);
        T& p = o.AddComponent<T>();
        handler->popupList.push_back(&p);
        return &p;
    }
    template <class T>
    T* AddPanel(GameObject& canvas)
    {
        GameObject& o = scene.Create(std::string(ClassName<T>()), &canvas, true);
        T& p = o.AddComponent<T>();
        handler->panelList.push_back(&p);
        return &p;
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Time::Advance(1.f / 60);
            Input::BeginFrame();
            scene.Update();
        }
    }
    void Back()
    {
        Time::Advance(1.f / 60);
        Input::BeginFrame();
        Input::Feed({InputEvent::Kind::KeyDown, {}, 0, "Escape"});
        scene.Update();
    }

    Scene scene;
    UIHandler* handler = nullptr;
    ProbePopupA* a = nullptr;
    ProbePopupB* b = nullptr;
    OfflinePopup* offline = nullptr;
    UpdateNoticePopup* update = nullptr;
    GameQuitPopup* quit = nullptr;
    InGamePanel* inGame = nullptr;
    ProbePanel* other = nullptr;
    TitlePanel* title = nullptr;
};

TEST_F(UIHandlerTest, PopupsStackAndUnstack)
{
    UIHandler::ShowPopup<ProbePopupA>();
    UIHandler::ShowPopup<ProbePopupB>();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), b);
    EXPECT_EQ(handler->stackedPopups(), std::vector<UIPopup*>{a});
    // A stacked popup that is not on top is not closed by name.
    UIHandler::HidePopup<ProbePopupA>();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), b);
    UIHandler::HidePopup<ProbePopupB>();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), a);
    UIHandler::HidePopup<ProbePopupA>();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    EXPECT_TRUE(handler->stackedPopups().empty());
}

TEST_F(UIHandlerTest, ShowingTheCurrentPopupAgainDoesNotStackItOnItself)
{
    UIHandler::ShowPopup<ProbePopupA>();
    UIHandler::ShowPopup<ProbePopupA>();
    EXPECT_TRUE(handler->stackedPopups().empty());
    UIHandler::HidePopup<ProbePopupA>();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
}

TEST_F(UIHandlerTest, ShowingAStackedPopupBringsItToTheTopOnce)
{
    UIHandler::ShowPopup<ProbePopupA>();
    UIHandler::ShowPopup<ProbePopupB>();
    UIHandler::ShowPopup<ProbePopupA>();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), a);
    EXPECT_EQ(handler->stackedPopups(), std::vector<UIPopup*>{b});
}

TEST_F(UIHandlerTest, HideAllClearsTheStack)
{
    UIHandler::ShowPopup<ProbePopupA>();
    UIHandler::ShowPopup<ProbePopupB>();
    UIHandler::ShowPopup<OfflinePopup>();
    UIHandler::HideAllPopup();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    EXPECT_TRUE(handler->stackedPopups().empty());
    UIHandler::ShowPopup<ProbePopupA>();
    EXPECT_TRUE(handler->stackedPopups().empty());
}

TEST_F(UIHandlerTest, UnregisteredKeysChangeNothing)
{
    UIHandler::ShowPanel("NoSuchPanel");
    EXPECT_EQ(UIHandler::GetCurrentPanel(), inGame);
    UIHandler::ShowPopup("NoSuchPopup");
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    EXPECT_EQ(UIHandler::GetPanel<PackagePanel>(), nullptr);
}

TEST_F(UIHandlerTest, BackKeyFollowsTheScreens)
{
    Back();  // main screen, nothing open: the quit question
    EXPECT_EQ(UIHandler::GetCurrentPopup(), quit);
    Back();  // closes it, even while it is still opening
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);

    UIHandler::ShowPopup<OfflinePopup>();
    Back();  // the offline earnings stay until they are taken
    EXPECT_EQ(UIHandler::GetCurrentPopup(), offline);
    UIHandler::HideAllPopup();

    UIHandler::ShowPanel<ProbePanel>();
    UIHandler::ShowPopup<UpdateNoticePopup>();
    Back();  // another panel returns to the main screen and leaves the notice open
    EXPECT_EQ(UIHandler::GetCurrentPanel(), inGame);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), update);
}

TEST_F(UIHandlerTest, BackKeyOnTheTitleAsksWhetherToQuitAndStartUpGoesOn)
{
    UIHandler::ShowPanel<TitlePanel>();
    Back();
    EXPECT_EQ(UIHandler::GetCurrentPanel(), title);  // the title stays: start-up goes on behind
    EXPECT_EQ(UIHandler::GetCurrentPopup(), quit);
    Back();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), title);
}

TEST_F(UIHandlerTest, PopupButtonsWaitForTheOpeningAnimationButTheBackKeyDoesNot)
{
    UIHandler::ShowPopup<GameQuitPopup>();
    Frames(6);  // 0.1 s into the opening
    EXPECT_TRUE(quit->isAnimPlaying());
    Frames(30);  // past 0.55 s the window takes its buttons again
    EXPECT_FALSE(quit->isAnimPlaying());
}

}  // namespace
}  // namespace tov
