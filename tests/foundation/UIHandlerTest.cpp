#include <gtest/gtest.h>
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"
#include "services/settings/GameQuitPopup.h"
#include "commerce/offline/OfflinePopup.h"
#include "commerce/shop/ItemInfoPopup.h"
#include "commerce/shop/PackagePanel.h"
#include "progression/costume/CostumeItemInfoPopup.h"
#include "support_game/TestTables.h"
#include "engine/asset/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/worldmap/StageClearUI.h"
#include "world/worldmap/StageStartUI.h"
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
struct ProbeWindowPopup : UIPopup {
    void Localize() override {}
    Button* exit() const { return exitButton; }
    Button* background() const { return backgroundButton; }
    GameObject* window() const { return popupObject; }
    Image* dim() const { return backGround; }
};
struct ProbePanel : UIPanel {
    void Localize() override {}
};
// Never registered: the registry must answer none for it.
struct UnlistedPanel : UIPanel {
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
        // A popup with every part a window has: its animations and close buttons can be watched.
        windowed = AddPopup<ProbeWindowPopup>(canvas);
        scene.Create("popupObject", &windowed->gameObject(), true);
        scene.Create("backGround", &windowed->gameObject(), true).AddComponent<Image>().color = kDim;
        scene.Create("exitButton", &windowed->gameObject(), true).AddComponent<Button>();
        scene.Create("backgroundButton", &windowed->gameObject(), true).AddComponent<Button>();
        windowed->Bind(Layout(windowed->gameObject(), "test"));
        inGame = AddPanel<InGamePanel>(canvas);
        other = AddPanel<ProbePanel>(canvas);
        title = AddPanel<TitlePanel>(canvas);
        package = AddPanel<PackagePanel>(canvas);
        package->exitButton =
            &scene.Create("exitButton", &package->gameObject(), true).AddComponent<Button>();
        // The main screen's stage overlays, off until a test switches one on.
        inGame->startUI = &scene.Create("startUI", &inGame->gameObject(), true).AddComponent<StageStartUI>();
        inGame->startUI->startButton =
            &scene.Create("startButton", &inGame->startUI->gameObject(), true).AddComponent<Button>();
        inGame->startUI->gameObject().SetActive(false);
        inGame->clearUI = &scene.Create("clearUI", &inGame->gameObject(), true).AddComponent<StageClearUI>();
        inGame->clearUI->gameObject().SetActive(false);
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

    static constexpr Color kDim{0.1f, 0.2f, 0.3f, 1};

    Scene scene;
    UIHandler* handler = nullptr;
    ProbeWindowPopup* windowed = nullptr;
    PackagePanel* package = nullptr;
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
    EXPECT_EQ(UIHandler::GetPanel<UnlistedPanel>(), nullptr);
    EXPECT_FALSE(UIHandler::CheckPanel<UnlistedPanel>());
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

TEST_F(UIHandlerTest, BackKeyGivesTheMainScreensOverlaysAndThePackagesTheirTurn)
{
    int started = 0, packageClosed = 0;
    inGame->startUI->startButton->onClick.AddListener([&] { ++started; });
    package->exitButton->onClick.AddListener([&] { ++packageClosed; });

    inGame->startUI->gameObject().SetActive(true);
    Back();  // the stage-start overlay is started, not left
    EXPECT_EQ(started, 1);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    inGame->startUI->gameObject().SetActive(false);

    inGame->clearUI->gameObject().SetActive(true);
    Back();  // the stage-clear overlay waits for its own buttons
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    inGame->clearUI->gameObject().SetActive(false);

    GameObject& overlay = scene.Create("tutoPanel", nullptr, true);
    TutorialManager::Instance().tutoPanel = &overlay;
    Back();  // a focus tutorial holds the key too
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    TutorialManager::Instance().tutoPanel = nullptr;

    UIHandler::ShowPanel<PackagePanel>();
    UIHandler::ShowPopup<ProbePopupA>();
    Back();  // the package screen closes itself, before any popup
    EXPECT_EQ(packageClosed, 1);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), a);
    UIHandler::HideAllPopup();

    // Left for another panel, the package screen is still fading out: the key is the other panel's.
    UIHandler::ShowPanel<ProbePanel>();
    Back();
    EXPECT_EQ(packageClosed, 1);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), inGame);
}

TEST_F(UIHandlerTest, BackKeyOnTheTitleWhileThePackageScreenFadesOutAsksWhetherToQuit)
{
    // As at the set-up, which hides every panel with a fade behind the title.
    int packageClosed = 0;
    package->exitButton->onClick.AddListener([&] { ++packageClosed; });
    UIHandler::ShowPanel<PackagePanel>();
    Frames(30);
    UIHandler::ShowPanel<TitlePanel>();
    Back();
    EXPECT_EQ(packageClosed, 0);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), title);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), quit);
}

TEST_F(UIHandlerTest, PanelsFadeInLinearlyAndOutBeforeSwitchingOff)
{
    UIHandler::ShowPanel<ProbePanel>();
    CanvasGroup& group = other->Cvsg();
    EXPECT_EQ(group.alpha, 0);
    EXPECT_TRUE(other->gameObject().activeSelf());
    Frames(18);  // 0.3 s of 0.45, in a straight line
    EXPECT_NEAR(group.alpha, 2.f / 3, 0.001f);
    Frames(9);
    EXPECT_FLOAT_EQ(group.alpha, 1);

    UIHandler::ShowPanel<InGamePanel>();
    EXPECT_FALSE(group.blocksRaycasts);
    EXPECT_FALSE(group.interactable);
    EXPECT_TRUE(other->gameObject().activeSelf());  // still fading
    Frames(13);
    EXPECT_FALSE(other->gameObject().activeSelf());

    // A show during the fade-out keeps the panel on.
    UIHandler::ShowPanel<ProbePanel>();
    Frames(30);
    UIHandler::ShowPanel<InGamePanel>();
    Frames(6);
    UIHandler::ShowPanel<ProbePanel>();
    Frames(30);
    EXPECT_TRUE(other->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(group.alpha, 1);
}

TEST_F(UIHandlerTest, APopupRisesWithATurnSettlesAndShrinksAwayWhenClosed)
{
    Transform& window = windowed->window()->transform();
    CanvasGroup& group = windowed->Cvsg();
    EXPECT_EQ(&group, windowed->window()->GetComponent<CanvasGroup>());  // on the window, not the root
    UIHandler::ShowPopup<ProbeWindowPopup>();
    EXPECT_FLOAT_EQ(window.localPosition().y, -600);
    EXPECT_FLOAT_EQ(window.localRotation(), -2.5f);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksRaycasts);
    Frames(15);  // 0.25 s: risen, faded in, the dim layer at its own colour with the dim alpha
    EXPECT_NEAR(window.localPosition().y, 50, 0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_EQ(windowed->dim()->color, kDim.WithAlpha(0.65f));
    Frames(45);  // 1 s: settled upright
    EXPECT_NEAR(window.localPosition().y, 0, 0.01f);
    EXPECT_NEAR(window.localRotation(), 0, 0.01f);
    EXPECT_TRUE(group.blocksRaycasts);

    UIHandler::HidePopup<ProbeWindowPopup>();
    EXPECT_TRUE(windowed->isAnimPlaying());
    EXPECT_FALSE(group.blocksRaycasts);
    Frames(10);  // past 0.15 s: shrunk, faded, switched off, and ready for the next show
    EXPECT_FALSE(windowed->gameObject().activeSelf());
    EXPECT_NEAR(window.localScale().x, 0.85f, 0.001f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_EQ(windowed->dim()->color, Color::Clear());
    EXPECT_FALSE(windowed->isAnimPlaying());
    EXPECT_TRUE(group.blocksRaycasts);

    // The closing sequence is kept and plays again.
    UIHandler::ShowPopup<ProbeWindowPopup>();
    EXPECT_FLOAT_EQ(window.localScale().x, 1);
    Frames(60);
    UIHandler::HidePopup<ProbeWindowPopup>();
    Frames(10);
    EXPECT_FALSE(windowed->gameObject().activeSelf());

    // Shown again halfway through its closing, it stays up whole.
    UIHandler::ShowPopup<ProbeWindowPopup>();
    Frames(60);
    UIHandler::HidePopup<ProbeWindowPopup>();
    Frames(4);
    UIHandler::ShowPopup<ProbeWindowPopup>();
    Frames(60);
    EXPECT_TRUE(windowed->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FLOAT_EQ(window.localScale().x, 1);
    EXPECT_EQ(windowed->dim()->color, kDim.WithAlpha(0.65f));
    EXPECT_FALSE(windowed->isAnimPlaying());
}

TEST_F(UIHandlerTest, CloseButtonsWaitUntilTheWindowTurnsBack)
{
    for (Button* close : {windowed->exit(), windowed->background()}) {
        ASSERT_NE(close, nullptr);
        UIHandler::ShowPopup<ProbeWindowPopup>();
        Frames(30);  // 0.5 s: still turning
        close->onClick.Invoke();
        EXPECT_EQ(UIHandler::GetCurrentPopup(), windowed);
        Frames(4);  // past 0.55 s
        close->onClick.Invoke();
        EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
        close->onClick.Invoke();  // a click during the closing does nothing more
        Frames(10);
    }
}

TEST(UIHandlerItemInfo, AnItemShowsItsRowAndAnythingElseIsACostumeOfThatId)
{
    TestTables tables;
    tables.Set("Item", R"([{"Idx": 1, "Type": 1, "Type_Value": 0, "Name": "item_name_1", "Desc": "", "Icon": "gem"}])");
    Scene scene;
    GameObject& canvas = scene.Create("Canvas", nullptr, true);
    scene.BeginBuild(canvas);
    UIHandler& handler = canvas.AddComponent<UIHandler>();
    auto& item = scene.Create("ItemInfoPopup", &canvas, true).AddComponent<ItemInfoPopup>();
    auto& costume = scene.Create("CostumeItemInfoPopup", &canvas, true).AddComponent<CostumeItemInfoPopup>();
    handler.popupList = {&item, &costume};
    scene.EndBuild(canvas);
    handler.UIDicSetting();

    handler.ShowItemInfo(PackageData::PackageItem{1, 30});
    ASSERT_TRUE(item.item().has_value());
    EXPECT_EQ(item.item()->Name, "item_name_1");
    EXPECT_EQ(UIHandler::GetCurrentPopup(), &item);

    UIHandler::HideAllPopup();
    handler.ShowItemInfo(PackageData::PackageItem{100, 7});  // no "Item" row: a costume, its id the amount
    ASSERT_TRUE(costume.costume().has_value());
    EXPECT_EQ(costume.costume()->Record().Idx, 7);
    EXPECT_EQ(costume.costume()->Record().Level, 1);
    EXPECT_EQ(costume.costume()->Record().Wear, 0);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), &costume);
}

}  // namespace
}  // namespace tov
