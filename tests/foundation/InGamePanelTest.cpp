#include <cstdlib>
#include <gtest/gtest.h>
#include "progression/tutorial/TutorialIDGroup.h"
#include "world/stage/StageManager.h"
#include "support_game/GameAssets.h"
#include "engine/asset/Resources.h"
#include "engine/asset/Template.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "commerce/challenge/ChallengeInGameButton.h"
#include "commerce/relay/RelayRewardInGameUI.h"
#include "commerce/shop/InGameGachaUI.h"
#include "foundation/GameComponents.h"
#include "foundation/data/Global.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/IconMoveEffect.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "services/analytics/SFirebaseSystem.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"

namespace tov {
namespace {

// Screens the main screen's buttons open; the real ones come with their features.
struct ShopPanel : UIPanel {
    void Localize() override {}
};
struct CostumePanel : UIPanel {
    void Localize() override {}
};
struct WorldPanel : UIPanel {
    void Localize() override {}
};
struct SettingPopup : UIPopup {
    void Localize() override {}
};
struct HirePopup : UIPopup {
    void Localize() override {}
};
struct PiggyBankPopup : UIPopup {
    void Localize() override {}
};
struct UpgradePopup : UIPopup {
    void Localize() override {}
};
struct CollectionPopup : UIPopup {
    void Localize() override {}
};
struct EfficientPopup : UIPopup {
    void Localize() override {}
};

/// The main screen built from its own file on a canvas, with stand-ins for the screens it opens.
class InGamePanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with a null panel or layout.
        ASSERT_TRUE(PrepareGameAssets());
        GameObject& canvas = scene.Create("Canvas", nullptr, true);
        scene.BeginBuild(canvas);
        canvas.AddComponent<Canvas>();
        handler = &canvas.AddComponent<UIHandler>();
        const Template* screen = Template::Load("screens/InGamePanel");
        ASSERT_TRUE(screen);
        GameObject& root = screen->Instantiate(scene, &canvas);
        // Maps the names in the screen's file to the objects just created. The panel is bound from
        // it, and the tests later look up the same objects through it.
        layout = std::make_unique<Layout>(root, "screens/InGamePanel.xml");
        panel = root.GetComponent<InGamePanel>();
        ASSERT_TRUE(panel);
        panel->Bind(*layout);
        handler->panelList.push_back(panel);
        handler->startPanel = panel;
        Add<ShopPanel>(canvas, handler->panelList);
        Add<CostumePanel>(canvas, handler->panelList);
        Add<WorldPanel>(canvas, handler->panelList);
        Add<SettingPopup>(canvas, handler->popupList);
        Add<HirePopup>(canvas, handler->popupList);
        Add<PiggyBankPopup>(canvas, handler->popupList);
        Add<UpgradePopup>(canvas, handler->popupList);
        Add<CollectionPopup>(canvas, handler->popupList);
        Add<EfficientPopup>(canvas, handler->popupList);
        scene.EndBuild(canvas);
        handler->UIDicSetting();
        Frames(1);
    }
    void TearDown() override { Time::Reset(); }

    // The list type is a parameter of its own, so the same helper fills both the panel list and
    // the popup list. The canvas owns the new object; the list just holds a pointer to its
    // component.
    template <class T, class List>
    void Add(GameObject& canvas, List& list)
    {
        GameObject& o = scene.Create(std::string(ClassName<T>()), &canvas, true);
        list.push_back(&o.AddComponent<T>());
    }
    // No pointer events are fed here, since these tests press buttons through Press. What moves is
    // the clock and whatever the scene updates.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Time::Advance(1.f / 60);
            Input::BeginFrame();
            scene.Update();
        }
    }
    // Adding a half rounds to the nearest frame. Without it a product that falls just under a
    // whole number, as a float such as 0.95 can give, would lose a frame.
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    bool Active(std::string_view name) const { return layout->Object(name)->activeSelf(); }
    std::string TextOf(std::string_view name) const { return layout->Get<Text>(name)->text(); }
    // Calls the button's listeners directly, with no pointer and no hit test. A second press in a
    // test therefore reaches the handler even while its chip is sliding out, and the handler
    // itself has to refuse it.
    void Press(std::string_view name) const { layout->Get<Button>(name)->onClick.Invoke(); }
    // A popup wins over the panel beneath it, so a test that expects a panel must first have
    // closed any popup. With neither open the result is an empty string.
    std::string Current() const
    {
        if (UIPopup* p = UIHandler::GetCurrentPopup())
            return p->Key();
        return UIHandler::GetCurrentPanel() ? UIHandler::GetCurrentPanel()->Key() : "";
    }

    Scene scene;
    UIHandler* handler = nullptr;
    InGamePanel* panel = nullptr;
    std::unique_ptr<Layout> layout;
};

TEST_F(InGamePanelTest, CountersShowMoneyGemsAndTheRate)
{
    // The last amount is above the top of a signed 64-bit integer, about 9.22e18, so the counter
    // has to carry a BigInt all the way to its text.
    for (const char* coins : {"0", "999", "12450", "1500000", "12345678901234567890"}) {
        const BigInt money = *ParseBigInt(coins);
        panel->MoneyUIUpdate(money);
        EXPECT_EQ(TextOf("moneyUI/label"), SUtil::GetMoneyText(money)) << coins;
    }
    // More than 32 bits can hold, and written out in full, unlike coins, which go through
    // GetMoneyText.
    panel->GemUIUpdate(9'000'000'001);
    EXPECT_EQ(TextOf("gemUI/label"), "9000000001");

    struct Case {
        double rate;
        bool shown;
        const char* text;
    };
    // A rate is a product of boosts and collection bonuses: its binary rounding never shows.
    const double boosted = 2.0 * 1.1 * 5.0f;
    // Rates of 1 and below hide both the label and the effect; a null text marks those cases,
    // where the label is not read. In doubles 2.0 * 1.1 * 1.5 comes to 3.3000000000000003, and the
    // label must still say x3.3.
    for (const Case c : {Case{1.5, true, "x1.5"}, Case{1, false, nullptr}, Case{2, true, "x2"},
                         Case{0.5, false, nullptr}, Case{boosted, true, "x11"},
                         Case{2.0 * 1.1 * 1.5, true, "x3.3"}}) {
        panel->MoneyRateUIUpdate(c.rate);
        EXPECT_EQ(Active("moneyRateText"), c.shown) << c.rate;
        EXPECT_EQ(Active("boosterEffect"), c.shown) << c.rate;
        if (c.text)
            EXPECT_EQ(TextOf("moneyRateText"), c.text);
    }
}

TEST_F(InGamePanelTest, TheExpandHintFollowsTheGaugeUntilPressed)
{
    // On stage 2 the gauge decides about the hint. The first stage follows another rule, which the
    // next test covers.
    DataManager::GetSaveData().gameSaveData.Stage = 2;
    panel->GameGaugeUIUpdate(0.49f);
    EXPECT_FALSE(Active("canExpandImg"));
    panel->GameGaugeUIUpdate(0.5f);
    EXPECT_TRUE(Active("canExpandImg"));
    // The press opens the world screen and also marks the hint as seen for this stage. From then
    // on a gauge of a half is not enough to bring it back, but a full one is.
    Press("expandButton");
    EXPECT_EQ(Current(), "WorldPanel");
    EXPECT_FALSE(Active("canExpandImg")) << "pressed once, the half-full hint is done";
    panel->GameGaugeUIUpdate(1.f);
    EXPECT_TRUE(Active("canExpandImg")) << "a full gauge always calls for the next stage";
    // The expected picture is read from another image in the same layout, so the test does not
    // depend on the name of an asset. The fill's length is its x scale, from 0 to 1.
    EXPECT_EQ(layout->Get<Image>("stageGauge/area/fill")->sprite(),
              layout->Get<Image>("gameGaugeSprite_Full")->sprite());
    EXPECT_FLOAT_EQ(layout->Object("stageGauge/area/fill")->transform().localScale().x, 1.f);
    // A new stage asks again.
    panel->NewStage();
    panel->GameGaugeUIUpdate(0.6f);
    EXPECT_TRUE(Active("canExpandImg"));
    EXPECT_EQ(layout->Get<Image>("stageGauge/area/fill")->sprite(),
              layout->Get<Image>("gameGaugeSprite_Basic")->sprite());
}

TEST_F(InGamePanelTest, OnTheFirstStageTheHintFollowsTheFirstTablesLevel)
{
    auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    // The limit is level 15 of the first table: 14 hides the hint even at a gauge of 0.9, while 15
    // shows it at 0.1. The stage is not set here, so the test relies on the save starting on the
    // first one.
    levels = {14};
    panel->GameGaugeUIUpdate(0.9f);
    EXPECT_FALSE(Active("canExpandImg")) << "the gauge alone does not count on the first stage";
    EXPECT_FALSE(Active("canExpandArrow"));
    levels = {15};
    panel->GameGaugeUIUpdate(0.1f);
    EXPECT_TRUE(Active("canExpandImg"));
    EXPECT_TRUE(Active("canExpandArrow"));
    // Opening the world screen also retires the arrow that pointed at the button.
    Press("expandButton");
    EXPECT_FALSE(Active("canExpandArrow"));
}

// Keeps the names of the analytics events it is given and their first parameter.
struct RecordingAnalytics : IAnalytics {
    std::vector<std::pair<std::string, std::string>> events;
    // Events for other services and events without parameters are accepted but not kept. The first
    // parameter of a kept event has to hold a string, because std::get throws on any other type.
    bool Send(std::string_view service, std::string_view name,
              const std::vector<AnalyticsParam>& params) override
    {
        if (service == SFirebaseSystem::serviceName && !params.empty())
            events.emplace_back(std::string(name), params.front().name + "=" +
                                                       std::get<std::string>(params.front().value));
        return true;
    }
};

TEST_F(InGamePanelTest, TheFirstStagesExpandIsReportedOnceForLevels15To24)
{
    RecordingAnalytics analytics;
    Platform::Get().analytics = &analytics;
    Global::OverrideProjectSetting("isEventLogEnabled", true);
    SFirebaseSystem::ResetForTests();
    SFirebaseSystem::Init();
    auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    // Both ends of the range are included: 15 and 24 are reported, their neighbours 14 and 25 are
    // not.
    const std::pair<int, bool> cases[] = {{14, false}, {15, true}, {24, true}, {25, false}};
    for (const auto& [level, reported] : cases) {
        analytics.events.clear();
        // Starts the stage afresh, which arms the report again. Without it the press from the
        // previous case would already have used up the stage's one report.
        panel->NewStage();
        levels = {level};
        Press("expandButton");
        Press("expandButton");  // only the first press of a stage counts
        std::vector<std::pair<std::string, std::string>> expected;
        if (reported)
            expected.emplace_back("1_1 Expand", "ExpandCookingLevel=" + std::to_string(level));
        EXPECT_EQ(analytics.events, expected) << "level " << level;
    }
    Global::OverrideProjectSetting("isEventLogEnabled", false);
    // The recorder is a local of this test, so Platform must drop its pointer before the test
    // returns.
    Platform::Get().analytics = nullptr;
}

TEST_F(InGamePanelTest, TheNewStageOverlayGoesWithItsStartButtonAndTheBackKey)
{
    // A freshly built panel shows no overlay; NewStage is what raises it. It is then closed twice,
    // once through the button's event and once by calling the handler directly.
    EXPECT_FALSE(panel->IsStartUIShown());
    panel->NewStage();
    ASSERT_TRUE(panel->IsStartUIShown());
    Press("startButton");
    EXPECT_FALSE(panel->IsStartUIShown());
    panel->NewStage();
    UIHandler::ShowPanel<InGamePanel>();
    panel->PressStartButton();  // what the back key does while it shows
    EXPECT_FALSE(panel->IsStartUIShown());
}

TEST_F(InGamePanelTest, ButtonsOpenTheirScreens)
{
    const std::pair<const char*, const char*> cases[] = {
        {"gemAddButton", "ShopPanel"},       {"shopButton", "ShopPanel"},
        {"costumeButton", "CostumePanel"},   {"settingButton", "SettingPopup"},
        {"staffButton", "HirePopup"},        {"piggyBankButton", "PiggyBankPopup"},
        {"upgradeButton", "UpgradePopup"},   {"collectionBtn", "CollectionPopup"},
        {"efficientButton", "EfficientPopup"},
    };
    for (const auto& [button, screen] : cases) {
        // Current prefers a popup, so one left open by the previous case would hide the panel that
        // the next button opens. Showing the main screen again also gives each press the same
        // starting point.
        UIHandler::HideAllPopup();
        UIHandler::ShowPanel<InGamePanel>();
        Press(button);
        EXPECT_EQ(Current(), screen) << button;
    }
}

TEST_F(InGamePanelTest, MarksFollowTheirOwners)
{
    EXPECT_FALSE(Active("staffTimer")) << "an empty timer draws nothing";
    // With next to nothing left, the timer is drawn together with the mark that a hire is
    // possible. With 90 seconds to go the mark is gone and the text counts the time.
    panel->SettingStaffTime(0.01f);
    EXPECT_TRUE(Active("staffTimer"));
    EXPECT_TRUE(Active("staffCanHireIcon"));
    EXPECT_EQ(TextOf("staffHireTimeText"), SUtil::GetTimeText(0.01));
    panel->SettingStaffTime(90);
    EXPECT_FALSE(Active("staffCanHireIcon"));
    EXPECT_EQ(TextOf("staffHireTimeText"), SUtil::GetTimeText(90));

    panel->CanUpgradeUIUpdate(true);
    EXPECT_TRUE(Active("canUpgradeIcon"));
    panel->CanUpgradeUIUpdate(false);
    EXPECT_FALSE(Active("canUpgradeIcon"));

    panel->SetPurpose("Serve 10 guests");
    EXPECT_TRUE(Active("purposeUIObject"));
    panel->SetPurpose("");
    EXPECT_FALSE(Active("purposeUIObject"));

    panel->ExpandButtonUIUpdate(true);
    EXPECT_EQ(layout->Get<Image>("expandButton/icon")->sprite(),
              layout->Get<Image>("expandButtonSprite_Airplane")->sprite());
    panel->ExpandButtonUIUpdate(false);
    EXPECT_EQ(layout->Get<Image>("expandButton/icon")->sprite(),
              layout->Get<Image>("expandButtonSprite_Truck")->sprite());
}

TEST_F(InGamePanelTest, TheRemoveAdsOfferShowsAfterTheThirdRewardedAd)
{
    auto& ads = DataManager::GetSaveData().bmSaveData.bmUserData.rewardAdViewCount;
    for (const auto [count, shown] : {std::pair{0, false}, std::pair{2, false}, std::pair{3, true}}) {
        // The reference writes into the save itself. The button does not watch that count, so
        // PackageUpdate has to run before the change can show.
        ads = count;
        panel->PackageUpdate();
        EXPECT_EQ(Active("removeAdButton"), shown) << count;
    }
}

TEST_F(InGamePanelTest, TheFirstCoinOfferIsAGiftAndLaterOnesAskForAnAd)
{
    GameManager& game = GameManager::Instance();
    // The manager keeps its money between tests, so the count starts from a known 0.
    game.money = 0;
    // The first argument picks the currency: false offers coins, true offers gems. As long as
    // viewLobbyAdReward is false the offer is a gift, marked by the arrow, and pressing it pays
    // and sets that flag.
    panel->LobbyAdRewardUISetting(false, BigInt(500));
    EXPECT_TRUE(Active("lobbyAdRewardUIObject"));
    EXPECT_TRUE(Active("lobbyAdRewardArrow"));
    EXPECT_FALSE(Active("lobbyAdRewardArea_Gem"));
    EXPECT_EQ(TextOf("lobbyAdRewardAmountText_Coin"), SUtil::GetMoneyText(BigInt(500)));
    Press("lobbyAdRewardButton");
    EXPECT_EQ(game.money, BigInt(500)) << "paid at once, without an ad";
    EXPECT_TRUE(DataManager::GetSaveData().tutorialSaveData.viewLobbyAdReward);
    EXPECT_FALSE(Active("lobbyAdRewardArrow"));
    Seconds(0.5f);
    EXPECT_FALSE(Active("lobbyAdRewardUIObject")) << "the chip slides out and hides";

    // The flag is now set, so the same offer comes without its arrow and the press asks for an ad.
    // No ad is watched here, so the balance stays at 500 and the chip stays in place.
    panel->LobbyAdRewardUISetting(false, BigInt(500));
    EXPECT_FALSE(Active("lobbyAdRewardArrow"));
    Press("lobbyAdRewardButton");
    EXPECT_EQ(game.money, BigInt(500)) << "no ad was watched, so nothing more is paid";
    EXPECT_TRUE(Active("lobbyAdRewardUIObject"));
}

// Paying the lobby offer on area 1 stage 3 with the third cooking table past level 9 is a step of the
// tutorial's funnel, reported once per player; anywhere else it is not.
TEST_F(InGamePanelTest, TheLobbyOfferPaidOnTheThirdStageIsAFunnelStep)
{
    auto& tutorial = DataManager::GetSaveData().tutorialSaveData;
    tutorial.viewLobbyAdReward = false;
    auto& levels = DataManager::GetSaveData().gameSaveData.myCraftingLevelList;
    auto& stages = StageManager::Instance();
    struct Case {
        int area, stage;
        std::vector<int32_t> levels;
        bool logged;
    };
    // The first four cases each break one condition: wrong stage, wrong area, third table at 9
    // instead of 10, and no third table at all. The short list also checks that the third level is
    // not read when it does not exist.
    const Case cases[] = {
        {1, 2, {20, 20, 10}, false},
        {2, 3, {20, 20, 10}, false},
        {1, 3, {20, 20, 9}, false},
        {1, 3, {20, 20}, false},
        {1, 3, {20, 20, 10}, true},
        {1, 3, {20, 20, 30}, true},  // already logged: the list holds it once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.area << "-" << c.stage << " with " << c.levels.size() << " tables");
        stages.currentAreaCount = c.area;
        stages.currentStageCount = c.stage;
        levels = c.levels;
        // Emptied for each case, so that what it holds afterwards comes from this case's presses
        // alone.
        tutorial.loggedFunnelList.clear();
        tutorial.viewLobbyAdReward = false;  // the gift pays at once, without an ad
        panel->LobbyAdRewardUISetting(false, BigInt(10));
        Press("lobbyAdRewardButton");
        const std::vector<int16_t> expected = c.logged ? std::vector<int16_t>{TutorialIDGroup::LobbyAdReward}
                                                       : std::vector<int16_t>{};
        EXPECT_EQ(tutorial.loggedFunnelList, expected);
        Press("lobbyAdRewardButton");  // a second press pays nothing and logs nothing more
        EXPECT_EQ(tutorial.loggedFunnelList, expected);
    }
    // StageManager is shared by the whole test program, so it is put back on area 1 stage 1 for
    // the tests that follow.
    stages.currentAreaCount = stages.currentStageCount = 1;
}

TEST_F(InGamePanelTest, AnAdFreePlayerSeesTheEndlessBoosterAndCannotClaimIt)
{
    // For this player the remaining time does not matter: a time of 0 shows the endless mark,
    // while below the same 0 without the purchase shows the booster as ready to claim.
    DataManager::GetSaveData().bmSaveData.shop.adRemoveUser = true;
    panel->BoosterAdRewardUIUpdate(0);
    EXPECT_TRUE(Active("boosterInfinityObject"));
    EXPECT_FALSE(Active("boosterRemainTimeObject"));
    EXPECT_FALSE(Active("boosterButtonObject"));
    EXPECT_FALSE(Active("boosterEnableIcon"));
    // The claim itself is played through in the whole game, where a booster ad adds minutes.
    Press("boosterButton");
    // Press skips the hidden state of the button, so the time staying at 0 shows that the claim
    // itself refuses an ad-free player.
    EXPECT_EQ(DataManager::GetSaveData().advertisingSystemDaveData.boosterTime, 0);

    DataManager::GetSaveData().bmSaveData.shop.adRemoveUser = false;
    panel->BoosterAdRewardUIUpdate(0);
    EXPECT_TRUE(Active("boosterEnableIcon")) << "ready when no time is left";
    EXPECT_FALSE(Active("boosterInfinityObject"));
    panel->BoosterAdRewardUIUpdate(61);
    EXPECT_FALSE(Active("boosterEnableIcon"));
    EXPECT_EQ(TextOf("boosterRemainTimeTxt"), SUtil::GetTimeText(61));
}

TEST_F(InGamePanelTest, TheFreeBoxChipShowsWhatWaitsOnceTheShopIsOpen)
{
    InGameGachaUI* chip = panel->gachaUI;
    ASSERT_NE(chip, nullptr);
    struct Case {
        bool view;
        int held;
        bool shopOpen, shown, offer;
    };
    // The chip shows when the shop is open and there is either an offer or a held box. Held boxes
    // take precedence: with 3 held the offer stays hidden even though view is true. The held mark
    // and its number are set in every case, also while the closed shop keeps the whole chip
    // hidden.
    for (const Case c : {Case{true, 0, true, true, true}, Case{false, 2, true, true, false},
                         Case{true, 3, true, true, false}, Case{false, 0, true, false, false},
                         Case{true, 1, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.view << " " << c.held << " " << c.shopOpen);
        auto& opened = DataManager::GetSaveData().tutorialSaveData.contentsIdList;
        opened.clear();
        // The shop counts as open when its id is in the save's list of unlocked contents, which
        // was cleared just above.
        if (c.shopOpen)
            opened.push_back(ContentsIDGroup::ShopBtn);
        chip->Setting(c.view, c.held);
        EXPECT_EQ(Active("gachaUI"), c.shown);
        EXPECT_EQ(Active("gachaUI/rewardGroup"), c.offer);
        EXPECT_EQ(Active("gachaUI/rewardMarker"), c.offer);
        EXPECT_EQ(Active("gachaUI/holdMarker"), c.held > 0);
        EXPECT_EQ(TextOf("gachaUI/holdMarker/holdCountText"), std::to_string(c.held));
    }
    EXPECT_EQ(TextOf("gachaUI/rewardGroup/rewardText"), Global::GetLocalData("shop_item_1"));
    UIHandler::ShowPanel<InGamePanel>();
    // The last case left the chip hidden, but Press calls the listener directly, so the link to
    // the shop can still be checked.
    Press("gachaUI/button");
    EXPECT_EQ(Current(), "ShopPanel");
}

TEST_F(InGamePanelTest, TheChallengeButtonTakesItsTimerAndDot)
{
    ChallengeInGameButton* button = panel->challengeUI;
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(Active("challengeUI")) << "hidden until the challenge says it runs";
    // The challenge feature pushes its state in through these three calls, and the button shows
    // what it is given. The timer text is taken as it stands, with its trailing space.
    button->Setting(true);
    button->UpdateTimerText("1D 2H ");
    button->UpdateRedDotUI(true);
    EXPECT_TRUE(Active("challengeUI"));
    EXPECT_EQ(TextOf("challengeUI/challengeButton/label"), "1D 2H ");
    EXPECT_TRUE(Active("challengeUI/redDot"));
    button->UpdateRedDotUI(false);
    EXPECT_FALSE(Active("challengeUI/redDot"));
    panel->relayRewardUI->UIUpdate(true);
    EXPECT_TRUE(Active("relayRewardUI/redDot"));
}

TEST_F(InGamePanelTest, BoostChipsShowWhileTheirTimeLasts)
{
    auto& boosts = DataManager::GetSaveData().efficientSystemSaveData;
    boosts.boosterTime = 30;
    boosts.speedBuffTime = 0;
    // The 0 is the ad booster's remaining time and has no bearing on these chips. The call also
    // refreshes them, each from its own time in the save: x2Timer from boosterTime and
    // wingShoeTimer from speedBuffTime.
    panel->BoosterAdRewardUIUpdate(0);
    EXPECT_TRUE(Active("x2Timer"));
    EXPECT_EQ(TextOf("x2Timer/timeText"), SUtil::GetTimeText(30));
    EXPECT_FALSE(Active("wingShoeTimer"));
    boosts.boosterTime = 0;
    boosts.speedBuffTime = 5;
    panel->BoosterAdRewardUIUpdate(0);
    EXPECT_FALSE(Active("x2Timer"));
    EXPECT_TRUE(Active("wingShoeTimer"));
}

TEST_F(InGamePanelTest, ASecondToastWhileOneShowsIsDropped)
{
    GuideMessage::Show(200, "first");
    GuideUI* view = GuideMessage::View();
    ASSERT_TRUE(view && view->guideText && view->cvsGroup && view->guideUIRtrm);
    // The toast starts moveDist below the height asked for and rises to it while fading in, which
    // the checks after one second confirm.
    EXPECT_EQ(view->guideUIRtrm->anchoredPosition.y, 200 - GuideMessage::moveDist);
    Seconds(1.f);
    EXPECT_NEAR(view->guideUIRtrm->anchoredPosition.y, 200, 1);
    EXPECT_NEAR(view->cvsGroup->alpha, 1, 0.01);
    // Dropped means neither shown nor queued: the running toast keeps its text and its timing.
    // Together the two waits make 2.2 s, just past its end at 2.1 s, after which a new toast is
    // accepted again.
    GuideMessage::Show(0, "second");
    EXPECT_EQ(view->guideText->text(), "first");
    Seconds(1.2f);
    EXPECT_NEAR(view->cvsGroup->alpha, 0, 0.01) << "gone after 2.1 s";
    GuideMessage::Show(350, "third");
    EXPECT_EQ(view->guideText->text(), "third");
    EXPECT_EQ(GuideMessage::View(), view) << "one view, kept";
}

TEST_F(InGamePanelTest, TheHighlightLiftsACounterAboveThePanelAndPutsItBack)
{
    GameObject* gem = layout->Object("gemUI");
    GameObject* home = layout->Object("gemUIParent");
    // Moves the counter from its own holder to the end of the panel's children. The last child is
    // drawn last, so it lies above the rest of the panel.
    GameManager::Instance().HighlightGemUI();
    EXPECT_EQ(&gem->transform().parent()->gameObject(), &panel->gameObject());
    EXPECT_EQ(panel->gameObject().children().back().get(), gem) << "drawn over everything on the panel";
    // Has to return the counter to the holder it came from, or it would stay on top of later
    // content.
    GameManager::Instance().HideGemUI();
    EXPECT_EQ(&gem->transform().parent()->gameObject(), home);
}

TEST_F(InGamePanelTest, ThePiggyCounterRefreshesEverySecondWhileShown)
{
    DataManager::GetSaveData().bmSaveData.piggyBank.gem = 12;
    UIHandler::ShowPanel<InGamePanel>();
    // The extra tenth puts each check a little after a one-second tick, so a frame of rounding
    // cannot decide the result.
    Seconds(1.1f);
    EXPECT_EQ(TextOf("piggyBankButton/label"), "12/0");
    DataManager::GetSaveData().bmSaveData.piggyBank.gem = 30;
    Seconds(1.f);
    EXPECT_EQ(TextOf("piggyBankButton/label"), "30/0");
    panel->Hide();
    DataManager::GetSaveData().bmSaveData.piggyBank.gem = 31;
    // Activates the object without going through ShowPanel, so nothing starts the routine anew. If
    // Hide had left it running, the label would read 31 within these two seconds.
    panel->gameObject().SetActive(true);
    Seconds(2.f);
    EXPECT_EQ(TextOf("piggyBankButton/label"), "30/0") << "hiding stops the routine";
}

TEST_F(InGamePanelTest, AGainPunchKicksTheCounterAndSettles)
{
    Transform& gem = layout->Object("gemRect")->transform();
    panel->GemGainTween();
    // Three frames in, the scale has to be away from 1; after 0.35 s in all it must be back at 1,
    // so that repeated gains do not leave the counter resized.
    Seconds(0.05f);
    EXPECT_NE(gem.localScale().x, 1.f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(gem.localScale().x, 1.f);
}

TEST_F(InGamePanelTest, AnOfferPaysOnceHoweverOftenItIsPressed)
{
    // An ad-free player is paid at once, so a second press while the chip slides out would pay again.
    DataManager::GetSaveData().bmSaveData.shop.adRemoveUser = true;
    GameManager& game = GameManager::Instance();
    game.gem = 0;
    panel->LobbyAdRewardUISetting(true, BigInt(40));
    EXPECT_EQ(TextOf("lobbyAdRewardAmountText_Gem"), "40");
    // Both presses arrive with no frame between them, while the chip is still on screen. A handler
    // that paid each time would leave 80 gems instead of 40.
    Press("lobbyAdRewardButton");
    Press("lobbyAdRewardButton");
    EXPECT_EQ(game.gem, 40);
    EXPECT_EQ(TextOf("gemUI/label"), "40");
}

TEST_F(InGamePanelTest, TheInvitationFliesIntoTheShareButton)
{
    GameObject* share = layout->Object("friendInviteButton");
    GameObject* picture = layout->Object("inviteEfImg");
    // Hangs the picture on the share button and locks that button until it lands. The flight
    // itself begins with the next ShowPanel.
    panel->OpenInvitePanel();
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(&picture->transform().parent()->gameObject(), share);
    EXPECT_FALSE(share->GetComponent<Button>()->interactable());
    UIHandler::ShowPanel<InGamePanel>();
    Seconds(0.5f);
    const glm::vec2 halfway = static_cast<RectTransform&>(picture->transform()).anchoredPosition;
    // Showing the panel again mid-flight starts no second flight; hiding it does not stop the first.
    UIHandler::ShowPanel<InGamePanel>();
    panel->Hide();
    Seconds(0.95f);
    EXPECT_FALSE(picture->activeSelf()) << "landed 1.3 s after the first show";
    EXPECT_NE(halfway, glm::vec2(0, 0));
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_TRUE(share->GetComponent<Button>()->interactable());
    const auto& at = static_cast<RectTransform&>(picture->transform()).anchoredPosition;
    // The position is relative to the share button, now the picture's parent, so zero means that
    // it has arrived there.
    EXPECT_NEAR(at.x, 0, 0.01);
    EXPECT_NEAR(at.y, 0, 0.01);
}

// A paid lobby offer sends seven icons from the chip into the gem counter; a press that pays
// nothing sends none.
TEST_F(InGamePanelTest, APaidOfferFliesItsIconsIntoTheCounter)
{
    // The effects have a root of their own beside the canvas and must exist before the press that
    // sends the icons.
    GameObject& holder = scene.Create("Effects", nullptr, true);
    const Template* tpl = Template::Load("templates/effects/EffectManager");
    ASSERT_TRUE(tpl);
    auto* effects = tpl->Instantiate(scene, &holder).GetComponent<EffectManager>();
    ASSERT_TRUE(effects);
    DataManager::GetSaveData().bmSaveData.shop.adRemoveUser = true;
    panel->LobbyAdRewardUISetting(true, BigInt(40));
    Press("lobbyAdRewardButton");
    // Pays nothing, so the count below stays at 7; a second batch would make it 14.
    Press("lobbyAdRewardButton");
    EXPECT_EQ(effects->InUse(), 7u);
    Seconds(1);
    size_t diving = 0;
    // After a second the icons on their last stretch have become children of the counter. Each
    // child that carries the effect adds one to the sum.
    for (const auto& child : panel->gemRect->gameObject().children())
        diving += child->GetComponent<IconMoveEffect>() != nullptr;
    EXPECT_EQ(diving, 7u);
    Seconds(0.4f);
    // At 1.4 s every icon has landed and been handed back, so the manager counts none in use.
    EXPECT_EQ(effects->InUse(), 0u);
}

TEST_F(InGamePanelTest, TheUpgradeBarShrinksAwayDuringAFocusTutorial)
{
    Transform& bar = layout->Object("upgradeBoxRt")->transform();
    TutorialManager& tutorial = TutorialManager::Instance();
    // The tutorial manager is a singleton, so a count of 1 also rules out a listener left behind
    // by an earlier test's panel.
    EXPECT_EQ(tutorial.TutoStartEvent.Count(), 1u) << "subscribed once";
    tutorial.TutoStartEvent.Invoke();
    // No frame runs between the event and the check, so the bar has to change its scale at once
    // and not by a tween.
    EXPECT_EQ(bar.localScale().x, 0.f);
    tutorial.TutoEndEvent.Invoke();
    EXPECT_EQ(bar.localScale().x, 1.f);
    // Leaves the main screen and comes back. A panel that subscribed each time it was shown would
    // now be counted twice.
    UIHandler::ShowPanel<ShopPanel>();
    UIHandler::ShowPanel<InGamePanel>();
    EXPECT_EQ(tutorial.TutoStartEvent.Count(), 1u) << "showing the panel again adds no listener";
}

}  // namespace
}  // namespace tov
