// The screens of the shop, ads and live events in the running game: each is registered, opens and
// closes through the screen registry and the back key, and the operations other systems call on them
// do what those callers rely on.
#include <gtest/gtest.h>
#include "support_game/GameRunTest.h"
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "commerce/challenge/ChallengePanel.h"
#include "commerce/challenge/ChallengeEvent.h"
#include "commerce/challenge/ChallengeStartPanel.h"
#include "commerce/event/EventManager.h"
#include "commerce/shop/BMManager.h"
#include "commerce/shop/GemLackPopup.h"
#include "commerce/shop/ItemInfoPopup.h"
#include "commerce/shop/PackagePanel.h"
#include "commerce/shop/PiggyBankPopup.h"
#include "commerce/shop/PopupPackageUI.h"
#include "commerce/shop/ShopPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "world/upgrade/UpgradePopup.h"
#include "world/worldmap/StageStartUI.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

// A popup's own buttons answer once its opening turn is over.
constexpr float kPopupOpenSeconds = 0.6f;
// Run after a panel or page change, so that the next press or check does not fall within the fade.
constexpr float kPanelFadeSeconds = 0.5f;
// Noon on a Friday, so the weekend event is already running when the game is launched at this
// time.
constexpr double kFriday = 1'767'960'000;  // 2026-01-09T12:00:00Z, the weekend ends 2.5 days later
// The stage from which the weekend challenge runs.
constexpr int kChallengeStage = 3;

// Runs the whole game and drives it as a player would: screens are opened through the handler,
// buttons are pressed by invoking their click event, and results are read back from named objects,
// the save data and the managers. The lookups go by object name, so renaming an object in a screen
// breaks the tests that name it. A test may launch more than once; the later launch starts from
// what was saved before it.
class CommerceScreensTest : public GameRunTest {
protected:
    // The usual beginning: a day on which the main screen is expected to come up with no
    // announcement over it. It hides the base class's Start, which is why Launch has to name that
    // one in full.
    void Start()
    {
        Launch(kTuesday);
        ASSERT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    }
    // Always launches in English, which is what lets the tests compare against literal texts such
    // as "Basic Box".
    void Launch(double now) { GameRunTest::Start(now, "en"); }
    // Looks in just one of the handler's two lists, chosen by the flag. A popup's key asked for as
    // a panel therefore gives null, just as an unknown key does.
    static UIBase* Screen(const std::string& key, bool panel)
    {
        UIHandler& handler = UIHandler::Instance();
        for (UIPanel* p : handler.panelList)
            if (panel && p->Key() == key)
                return p;
        for (UIPopup* p : handler.popupList)
            if (!panel && p->Key() == key)
                return p;
        return nullptr;
    }
    // Null when the object is missing or carries no text. Most callers use the result directly, so
    // the name has to exist on the screen they pass.
    static Text* Label(UIBase& screen, const char* name)
    {
        GameObject* o = screen.gameObject().FindDeep(name);
        return o ? o->GetComponent<Text>() : nullptr;
    }
    static Button* ButtonOf(UIBase& screen, const char* name)
    {
        GameObject* o = screen.gameObject().FindDeep(name);
        return o ? o->GetComponent<Button>() : nullptr;
    }
    /// What the screen's gem counter says.
    static std::string GemCounter(UIBase& screen)
    {
        return screen.gameObject().FindDeep("gemUI")->FindDeep("label")->GetComponent<Text>()->text();
    }
    // True only if the object and all its parents are active, so a child of a hidden group counts
    // as hidden. A name that does not exist also gives false, so a false result alone does not
    // prove that the object is there.
    static bool Shows(UIBase& screen, const char* name)
    {
        GameObject* o = screen.gameObject().FindDeep(name);
        return o && o->activeInHierarchy();
    }

};

// One row of the table below. The panel flag decides both which list the screen is looked up in
// and which of ShowPanel and ShowPopup opens it.
struct ScreenCase {
    const char* key;
    bool panel;
    const char* titleKey;
    // Read for popups only; a panel is expected to give way to the main screen on the back key
    // whatever stands here.
    bool backCloses;  ///< false: the back key leaves the popup open
};

// A new commerce screen is covered by adding a row. It needs a "ribbon" object with a "label" for
// its title and an "exitButton", as the test looks these up in each screen.
const ScreenCase kScreens[] = {
    {"AttendanceCheckPanel", true, "attendance_title", true},
    {"ChallengePanel", true, "Challenge_Event_1", true},
    {"ChallengeStartPanel", true, "Challenge_Event_5", true},
    {"GachaPanel", true, "gacha_title", true},
    {"RelayAdRewardPanel", true, "relay_result_title", true},
    {"RewardPanel", true, "reward_title", true},
    {"ShopPanel", true, "shop_title", true},
    {"WorldBattlePassPanel", true, "pass_title", true},
    {"AttendanceNoticePopup", false, "attendance_notice_title", true},
    {"ChallengeRewardPopup", false, "Challenge_Event_9", true},
    {"GemBoxPopup", false, "gem_box_title", true},
    {"GemLackPopup", false, "gem_lack_1", true},
    {"ItemInfoPopup", false, "item_info_title", true},
    {"OfflinePopup", false, "offline_title", false},
    {"PiggyBankPopup", false, "item_name_33", true},
    {"RelayAdRewardPopup", false, "relay_title", true},
    {"RewardBoxPopup", false, "reward_box_title", true},
    {"TempIAPCatPopup", false, "staff_package_title", true},
    {"WorldBattlePassPopup", false, "pass_title", true},
    {"WorldBattlePassRewardPopup", false, "pass_reward_title", true},
};

// Takes each screen through two openings, one ended by its button and one by the back key. Each
// round has to end on the main screen with no popup left, because the next row starts from there.
TEST_F(CommerceScreensTest, EveryScreenOpensTitledAndClosesByItsButtonAndTheBackKey)
{
    Start();
    auto* inGame = UIHandler::GetPanel<InGamePanel>();
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.key);
        UIBase* screen = Screen(c.key, c.panel);
        ASSERT_NE(screen, nullptr) << "not registered";
        GameObject* ribbon = screen->gameObject().FindDeep("ribbon");
        ASSERT_NE(ribbon, nullptr);
        const Text* title = ribbon->FindDeep("label")->GetComponent<Text>();
        // Read before the screen is opened for the first time, so the title must already have been
        // written during start-up.
        EXPECT_EQ(title->text(), Global::GetLocalData(c.titleKey));
        // Guards the comparison above, which would also hold if both the label and the looked-up
        // text were empty.
        EXPECT_FALSE(title->text().empty());

        // Opened, then closed by its close button once it has come up.
        if (c.panel)
            UIHandler::ShowPanel(c.key);
        else
            UIHandler::ShowPopup(c.key);
        // The casts give both branches the same type, which the conditional operator needs, and
        // let panels and popups be compared with the one base pointer.
        EXPECT_EQ(c.panel ? static_cast<UIBase*>(UIHandler::GetCurrentPanel())
                          : static_cast<UIBase*>(UIHandler::GetCurrentPopup()), screen);
        // Without this wait a popup would still be in its opening turn and its close button would
        // not answer.
        Run(kPopupOpenSeconds);
        Button* close = ButtonOf(*screen, "exitButton");
        ASSERT_NE(close, nullptr);
        close->onClick.Invoke();
        Run(kPanelFadeSeconds);
        EXPECT_EQ(UIHandler::GetCurrentPanel(), inGame);
        EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
        EXPECT_FALSE(screen->gameObject().activeSelf());

        // Opened again, then the back key.
        if (c.panel)
            UIHandler::ShowPanel(c.key);
        else
            UIHandler::ShowPopup(c.key);
        // Only kFrame is run here instead of the full opening time, so the back key is tried
        // without waiting for the opening to finish.
        Run(kFrame);
        Back();
        if (c.panel)
            EXPECT_EQ(UIHandler::GetCurrentPanel(), inGame);
        else if (c.backCloses)
            EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
        else
            EXPECT_EQ(UIHandler::GetCurrentPopup(), screen);
        // Takes away the offline popup, which is still up after the back key. Left open, it would
        // be the current popup when the next row begins.
        UIHandler::HideAllPopup();
        Run(kPanelFadeSeconds);
    }
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Launches twice at the same time. The first launch has a save below the challenge's stage and
// must stay on the main screen; the second finds the stage reached and must open the announcement
// by itself.
TEST_F(CommerceScreensTest, AnOpenChallengeAnnouncesItselfAtStartUpWithTheTimeItHasLeft)
{
    Launch(kFriday);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>())
        << "not open before its stage";
    DataManager::GetSaveData().gameSaveData.Stage = kChallengeStage;
    // The stage is changed in memory only until this call; the second launch needs it in the
    // stored save.
    DataManager::Instance().SaveNow();
    Launch(kFriday);
    auto* start = UIHandler::GetPanel<ChallengeStartPanel>();
    ASSERT_EQ(UIHandler::GetCurrentPanel(), start);
    // Two and a half days are 60 hours, which would read 2D 12H. The expected 11 hours mean that
    // slightly less than that is left when the label is written and that a part hour is dropped.
    EXPECT_EQ(Label(*start, "remainTimeText")->text(), "Ends in 2D 11H ");
    EXPECT_EQ(Label(*start, "descriptionText_1")->text(), Global::GetLocalData("Challenge_Event_6"));
    Run(kPanelFadeSeconds);
    ButtonOf(*start, "startButton")->onClick.Invoke();
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<ChallengePanel>());

    // Behind an offer page that opened at start-up, the announcement waits for the page to close.
    Run(kPanelFadeSeconds);
    // Goes back to the main screen first, so that the offer page is opened from the same place as
    // at start-up.
    UIHandler::ShowPanel<InGamePanel>();
    auto* package = UIHandler::GetPanel<PackagePanel>();
    PopupPackageUI* starter = nullptr;
    ASSERT_TRUE(package->GetPackageUI("starter_package", starter));
    package->OpenSetting(starter, UIHandler::GetCurrentPanel());
    // Repeats the start-up check by hand while the offer page is showing. The page must stay in
    // front, with the announcement held back.
    EventManager::challengeEvent->InitStartCheck(true);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), package);
    package->exitButton->onClick.Invoke();
    // The page was opened with the main screen as its way back, yet closing it leads to the
    // announcement: the waiting event goes before the return panel.
    EXPECT_EQ(UIHandler::GetCurrentPanel(), start);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Covers the other way into the announcement: the stage is reached during play, not found in the
// save at launch. The save is set to stage 2, one below the challenge's 3, so the launch itself
// announces nothing.
TEST_F(CommerceScreensTest, TheNewStageOverlayOfTheChallengesStageAnnouncesAnOpenChallenge)
{
    Launch(kFriday);
    DataManager::GetSaveData().gameSaveData.Stage = kChallengeStage - 1;
    DataManager::Instance().SaveNow();
    Launch(kFriday);
    ASSERT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    // Ends the stage as won, then runs long enough for the next stage to come up with its start
    // overlay.
    GameManager::GameEnd(true);
    Run(kStartSeconds);
    StageStartUI* overlay = UIHandler::GetPanel<InGamePanel>()->startUI;
    // Both halves are needed: the pointer is checked before it is used, and an overlay that exists
    // but is hidden must not count.
    ASSERT_TRUE(overlay && overlay->gameObject().activeInHierarchy());
    // The announcement is expected only after the overlay's own button is pressed, not as soon as
    // the new stage appears.
    overlay->startButton->onClick.Invoke();
    auto* start = UIHandler::GetPanel<ChallengeStartPanel>();
    ASSERT_EQ(UIHandler::GetCurrentPanel(), start);
    EXPECT_EQ(Label(*start, "remainTimeText")->text(), "Ends in 2D 11H ");
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Follows the package panel's queue. The first page opened is shown and fixes the panel to return
// to; further pages wait behind it and come up one by one as the exit button is pressed.
TEST_F(CommerceScreensTest, PackageOffersQueueAndTheExitButtonWalksThemBackToWhereThePlayerWas)
{
    Start();
    auto* package = UIHandler::GetPanel<PackagePanel>();
    ASSERT_NE(package, nullptr);
    PopupPackageUI* starter = nullptr;
    PopupPackageUI* doubleCoin = nullptr;
    ASSERT_TRUE(package->GetPackageUI("starter_package", starter));
    ASSERT_TRUE(package->GetPackageUI("x2_all_revenue", doubleCoin));
    // Starts out as a real page, so the null check below proves that a failed lookup clears the
    // pointer and does not merely leave it alone.
    PopupPackageUI* none = starter;
    EXPECT_FALSE(package->GetPackageUI("no_such_package", none));
    EXPECT_EQ(none, nullptr);

    UIHandler::ShowPanel<ShopPanel>();
    Run(kPanelFadeSeconds);
    package->OpenSetting(starter, UIHandler::GetCurrentPanel());
    package->OpenSetting(doubleCoin, UIHandler::GetPanel<InGamePanel>());  // waits; its panel is not kept
    EXPECT_EQ(UIHandler::GetCurrentPanel(), package);
    // The second request must not replace the page on show; it is only added to the queue.
    EXPECT_EQ(package->currentPage(), starter);
    EXPECT_TRUE(starter->gameObject().activeSelf());
    EXPECT_FALSE(doubleCoin->gameObject().activeSelf());
    Run(kPanelFadeSeconds);

    Back();  // the back key presses the exit button: the next page, the panel stays
    EXPECT_EQ(UIHandler::GetCurrentPanel(), package);
    EXPECT_EQ(package->currentPage(), doubleCoin);
    EXPECT_FALSE(starter->gameObject().activeSelf());
    package->exitButton->onClick.Invoke();
    // With the queue used up the panel leads back to the shop, which came with the first page, and
    // not to the main screen named with the second.
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<ShopPanel>());

    // A purchase pays the package, counts it as bought and leaves at once; what is still queued
    // comes first at the next opening.
    Run(kPanelFadeSeconds);
    // Taken just before the purchase, so the checks compare the gain and do not depend on how many
    // gems a new game starts with.
    const int64_t gems = GameManager::GetGemAmount();
    package->OpenSetting(starter, UIHandler::GetPanel<InGamePanel>());
    package->OpenSetting(doubleCoin, nullptr);
    starter->gameObject().FindDeep("buyButton")->GetComponent<Button>()->onClick.Invoke();
    // Unlike the exit button, a purchase does not move on to the next page. The double coin page
    // stays queued while the panel closes.
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    EXPECT_EQ(GameManager::GetGemAmount(), gems + 300);
    EXPECT_EQ(BMManager::Instance().GetPackageBuyCount("starter_package"), 1);
    Run(kPanelFadeSeconds);
    package->OpenSetting(starter, UIHandler::GetPanel<InGamePanel>());
    // The starter page is the one asked for, but the page left over from before is shown first.
    EXPECT_EQ(package->currentPage(), doubleCoin);
    // The starter page is now the one that waits, hence a count of one.
    EXPECT_EQ(package->queuedPages(), 1u);

    // The starter page lists what the package holds.
    const Text* title = starter->gameObject().FindDeep("titleText")->GetComponent<Text>();
    EXPECT_EQ(title->text(), Global::GetLocalData("shop_starter"));
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Checks the words of four pages without opening them, then opens the double coin page for its
// coin fade, and last buys the ad removal.
TEST_F(CommerceScreensTest, EachPackagePageWritesItsOwnWordsAndTheDoubleCoinPageFadesItsCoins)
{
    Start();
    auto* package = UIHandler::GetPanel<PackagePanel>();
    // Each entry holds a package name and the objects on its page with the text expected there.
    // The expected texts are looked up after the launch, so they are in the running game's
    // language.
    const std::pair<const char*, std::vector<std::pair<const char*, std::string>>> pages[] = {
        {"starter_package", {{"descText3", Global::GetLocalData("special_pack_1")}}},
        {"x2_all_revenue", {{"descText1", Global::GetLocalData("coin_double_pack_1")}}},
        {"remove_ads", {{"headerText1", Global::GetLocalData("item_type_5")},
                        {"benefit9", Global::GetLocalData("remove_ads_reward_8")}}},
        // The surprise sale names the items it sells beside their pictures.
        {"surprise_sales_package", {{"headerText", Global::GetLocalData("Sale_Package_2")},
                                    {"itemText1", Global::GetLocalData("item_name_1")},
                                    {"itemText2", Global::GetLocalData("item_name_12")}}},
    };
    for (const auto& [name, texts] : pages) {
        SCOPED_TRACE(name);
        PopupPackageUI* page = nullptr;
        ASSERT_TRUE(package->GetPackageUI(name, page));
        for (const auto& [object, expected] : texts) {
            GameObject* o = page->gameObject().FindDeep(object);
            ASSERT_NE(o, nullptr) << object;
            // A ticked line keeps its words on its label.
            GameObject* holder = o->GetComponent<Text>() ? o : o->FindDeep("label");
            // The object either carries the text itself or, for a ticked line, has it on a child
            // called "label"; holder is whichever applies.
            const Text* t = holder->GetComponent<Text>();
            EXPECT_EQ(t->text(), expected) << object;
            EXPECT_FALSE(expected.empty());
        }
    }

    PopupPackageUI* doubleCoin = nullptr;
    ASSERT_TRUE(package->GetPackageUI("x2_all_revenue", doubleCoin));
    const Image* coin = doubleCoin->gameObject().FindDeep("coin1")->GetComponent<Image>();
    package->OpenSetting(doubleCoin, UIHandler::GetCurrentPanel());
    // Checked before any time runs: the coin starts out fully transparent, is opaque 0.3 seconds
    // later, and fades back to nothing in the same time after the exit button.
    EXPECT_FLOAT_EQ(coin->color.a, 0);
    Run(0.3f);
    EXPECT_FLOAT_EQ(coin->color.a, 1);
    package->exitButton->onClick.Invoke();
    Run(0.3f);
    EXPECT_FLOAT_EQ(coin->color.a, 0);

    // The ad removal, bought over the main screen: it is had, and its gems are paid.
    PopupPackageUI* removeAds = nullptr;
    ASSERT_TRUE(package->GetPackageUI("remove_ads", removeAds));
    const int64_t gems = GameManager::GetGemAmount();
    package->OpenSetting(removeAds, UIHandler::GetPanel<InGamePanel>());
    removeAds->gameObject().FindDeep("buyButton")->GetComponent<Button>()->onClick.Invoke();
    // The flag in the save data is what records the ad removal, so the purchase is checked there
    // as well as by its 100 gems.
    EXPECT_TRUE(DataManager::GetSaveData().bmSaveData.shop.adRemoveUser);
    EXPECT_EQ(GameManager::GetGemAmount(), gems + 100);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    // Gives the flying icons time to arrive. If they paid on landing, the total would now be above
    // the 100 gems already counted.
    Run(2);
    EXPECT_EQ(GameManager::GetGemAmount(), gems + 100) << "the flying gems only show the reward";
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Opens the panel directly, without OpenSetting, so no page has been set. The panel must log an
// error, show its empty object and still let the back key out. Because an error is expected, this
// test does not end with the check for a clean log that the others have.
TEST_F(CommerceScreensTest, APackagePanelOpenedWithoutAPageSaysSoAndStillLeadsBack)
{
    Start();
    auto* package = UIHandler::GetPanel<PackagePanel>();
    UIHandler::ShowPanel<PackagePanel>();
    ASSERT_FALSE(Log::Errors().empty());
    // Matches part of the logged message word for word, so a change to that wording has to be made
    // here too.
    EXPECT_NE(Log::Errors().back().find("설정되지 않았는데 호출되고 있습니다."), std::string::npos);
    EXPECT_TRUE(package->gameObject().activeSelf());
    EXPECT_EQ(package->currentPage(), nullptr);
    EXPECT_TRUE(Shows(*package, "emptyObj"));
    Back();
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
}

// Walks the popup through its states: a bare explanation, the double pack that sells once, the
// plain pack after it, and last the shortcut into the shop. The steps build on each other, as the
// purchase made in one decides the offer in the next.
TEST_F(CommerceScreensTest, AFailedGemPaymentOpensTheGemLackPopupWithTheOfferTheTablesAllow)
{
    Start();
    auto* lack = UIHandler::GetPopup<GemLackPopup>();
    ASSERT_NE(lack, nullptr);
    const int64_t gems = GameManager::GetGemAmount();
    // One gem more than the player has is the smallest payment that must fail. A failure takes
    // nothing and opens the popup by itself.
    EXPECT_FALSE(GameManager::UseGem(gems + 1, "Test"));
    EXPECT_EQ(GameManager::GetGemAmount(), gems);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), lack);
    // Before the gem shop button is open the popup only explains.
    EXPECT_FALSE(Shows(*lack, "shopButton"));
    EXPECT_FALSE(Shows(*lack, "immediateObj"));
    std::string info = Label(*lack, "infoText")->text();
    // The text is expected to have a real line break in it. The next check makes sure that no
    // backslash followed by n, as a table would spell it, is left over.
    EXPECT_NE(info.find('\n'), std::string::npos);
    EXPECT_EQ(info.find("\\n"), std::string::npos);
    UIHandler::HideAllPopup();
    Run(kPopupOpenSeconds);

    // Opening the gem shop button is what changes the popup: the same failed payment now also
    // brings the shop shortcut and an immediate offer.
    TutorialManager::Instance().OpenContentsBtn(ContentsIDGroup::AddGemShopBtn);
    EXPECT_FALSE(GameManager::UseGem(gems + 1, "Test"));
    EXPECT_TRUE(Shows(*lack, "shopButton"));
    ASSERT_TRUE(Shows(*lack, "immediateObj"));
    // The double pack sells once: first it is offered, marked as the last one.
    ASSERT_NE(lack->offered(), nullptr);
    EXPECT_EQ(lack->offered()->Product_Name, "gem_small_double");
    EXPECT_EQ(Label(*lack, "amountText")->text(), "200");
    EXPECT_TRUE(Shows(*lack, "lastOneObj"));
    Run(kPopupOpenSeconds);
    ButtonOf(*lack, "buyButton")->onClick.Invoke();
    // The double pack pays 200, the amount shown on its label, and the popup closes itself after
    // the sale.
    EXPECT_EQ(GameManager::GetGemAmount(), gems + 200);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    Run(kPopupOpenSeconds);

    // Bought up, it gives way to the plain pack.
    UIHandler::ShowPopup<GemLackPopup>();
    // The double pack has been used up, so the offer falls back to the plain pack of 100, which
    // has no last-one mark as it can be bought again.
    EXPECT_EQ(lack->offered()->Product_Name, "gem_small");
    EXPECT_EQ(Label(*lack, "amountText")->text(), "100");
    EXPECT_FALSE(Shows(*lack, "lastOneObj"));

    // The shop shortcut opens the shop and brings its gem packs into view.
    Run(kPopupOpenSeconds);
    ButtonOf(*lack, "shopButton")->onClick.Invoke();
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    auto* shop = UIHandler::GetPanel<ShopPanel>();
    EXPECT_EQ(UIHandler::GetCurrentPanel(), shop);
    auto* scroll = shop->gameObject().FindDeep("shopScroll")->GetComponent<ScrollRect>();
    // A normalized position of 1 is the top of the page and 0 the bottom. At 0.2 seconds the page
    // has not moved yet; at 0.6 in all it has to have reached the end.
    Run(0.2f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1) << "the page comes up at the top first";
    Run(0.4f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Sells from the same cell twice. The first sale pays the double 200, the second the plain 100, so
// the total rises by 200 and then stands 300 above the start.
TEST_F(CommerceScreensTest, AGemCellSellsItsDoublePackOnceAndThenThePlainOne)
{
    Start();
    auto* shop = UIHandler::GetPanel<ShopPanel>();
    UIHandler::ShowPanel<ShopPanel>();
    Run(kPanelFadeSeconds);
    GameObject* cell = shop->gameObject().FindDeep("gemCell1");
    ASSERT_NE(cell, nullptr);
    auto text = [cell](const char* name) { return cell->FindDeep(name)->GetComponent<Text>()->text(); };
    // Goes by the whole chain of parents, so the shop has to be open for any of these to read as
    // shown.
    auto shows = [cell](const char* name) { return cell->FindDeep(name)->activeInHierarchy(); };
    EXPECT_EQ(text("nameText"), Global::GetLocalData("shop_gem_small"));
    EXPECT_EQ(text("amountText"), "100");
    ASSERT_TRUE(shows("doubleObj"));
    EXPECT_EQ(text("doubleAmountText"), "200");
    EXPECT_TRUE(shows("lastOneObj"));
    EXPECT_FALSE(shows("saleObj"));

    const int64_t gems = GameManager::GetGemAmount();
    cell->FindDeep("buyButton")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(GameManager::GetGemAmount(), gems + 200);
    // The cell must redraw itself at once after the sale, without the shop being closed and opened
    // again.
    EXPECT_FALSE(shows("doubleObj"));
    EXPECT_FALSE(shows("lastOneObj"));
    cell->FindDeep("buyButton")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(GameManager::GetGemAmount(), gems + 300);
    // The gem-lack popup chose again too.
    EXPECT_EQ(UIHandler::GetPopup<GemLackPopup>()->offered()->Product_Name, "gem_small");
    Run(2);  // the icons fly and land without paying anything more
    EXPECT_EQ(GameManager::GetGemAmount(), gems + 300);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(CommerceScreensTest, TheShopsCarouselOffersThePackagesNotBoughtAndOpensTheirPages)
{
    Start();
    auto* shop = UIHandler::GetPanel<ShopPanel>();
    UIHandler::ShowPanel<ShopPanel>();
    Run(kPanelFadeSeconds);
    auto cell = [shop](const char* name) { return shop->gameObject().FindDeep(name); };
    // Looks at the cell's own active flag, without regard to its parents, as that flag is what
    // says whether the package is on offer.
    auto shows = [&cell](const char* name) { return cell(name)->activeSelf(); };
    EXPECT_TRUE(shows("starterCell"));
    EXPECT_TRUE(shows("doubleCoinCell"));
    EXPECT_TRUE(shows("removeAdsCell"));
    EXPECT_FALSE(shows("specialSaleCell")) << "the surprise sale is not offered in English";
    const Text* title = cell("starterCell")->FindDeep("titleText")->GetComponent<Text>();
    EXPECT_EQ(title->text(), Global::GetLocalData("shop_starter"));

    // A tap opens the package's own page over the shop; buying there leads back and hides the cell.
    auto* package = UIHandler::GetPanel<PackagePanel>();
    cell("starterCell")->FindDeep("buyButton")->GetComponent<Button>()->onClick.Invoke();
    // A hard check: the next step presses the buy button of the current page, which exists only if
    // the package panel has opened.
    ASSERT_EQ(UIHandler::GetCurrentPanel(), package);
    package->currentPage()->gameObject().FindDeep("buyButton")->GetComponent<Button>()->onClick.Invoke();
    // The purchase returns to the shop because the page was opened from there; bought over the
    // main screen, the same package led back to the main screen.
    EXPECT_EQ(UIHandler::GetCurrentPanel(), shop);
    // Only the bought package's cell goes; the one for double coins has to stay.
    EXPECT_FALSE(shows("starterCell"));
    EXPECT_TRUE(shows("doubleCoinCell"));
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Shows one known item, then a copy with an unknown kind, then the known one again across a change
// of language.
TEST_F(CommerceScreensTest, TheItemCardShowsTheItemsRowsAndNoStrayKeyForAnUnknownKind)
{
    Start();
    auto* card = UIHandler::GetPopup<ItemInfoPopup>();
    ASSERT_NE(card, nullptr);
    const ItemData* box = BMManager::Instance().GetItemData(11);
    ASSERT_NE(box, nullptr);
    UIHandler::Instance().ShowItemInfo(*box);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), card);
    EXPECT_EQ(Label(*card, "nameText")->text(), "Basic Box");
    EXPECT_EQ(Label(*card, "typeText")->text(), "Costume box");
    EXPECT_EQ(Label(*card, "descText")->text(), "Open it for a costume");
    const Image* icon = card->gameObject().FindDeep("iconImage")->GetComponent<Image>();
    ASSERT_NE(icon->sprite(), nullptr);
    // The icon is compared by its sprite name, so this checks which picture was chosen and not how
    // it looks.
    EXPECT_EQ(icon->sprite()->name, "ItemIconFolder/icon_box_basic");

    // A copy is altered because the item itself belongs to the shop's table and is only lent out
    // as a const pointer.
    ItemData odd = *box;
    odd.Type = 99;  // a kind with no "ItemType" row
    card->Set(odd);
    // The type line is left blank when there is no text for the kind, instead of showing the key
    // that was looked up. The name below must still be right, as only the kind was changed.
    EXPECT_EQ(Label(*card, "typeText")->text(), "");
    EXPECT_EQ(Label(*card, "nameText")->text(), "Basic Box");

    // A change of language writes the card again.
    card->Set(*box);
    // The card is not set again after this call; its labels have to follow the language by
    // themselves.
    GameManager::Instance().UpdateCountryCode(SystemLanguage::German);
    EXPECT_EQ(Label(*card, "nameText")->text(), Global::GetLocalData("item_name_11"));
    // Makes sure that the switch had an effect. If the lookup still gave the English name, the
    // comparison above would pass on its own.
    EXPECT_NE(Label(*card, "nameText")->text(), "Basic Box");
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(CommerceScreensTest, GemPagesFollowEveryGemChangeAndTheEventMoneyCounterKicksBack)
{
    Start();
    // Neither the shop nor the challenge panel has been opened yet, so their counters must follow
    // the change while hidden.
    GameManager::GetGem(37, "Test");
    const std::string gems = std::to_string(GameManager::GetGemAmount());
    auto* shop = UIHandler::GetPanel<ShopPanel>();
    auto* challenge = UIHandler::GetPanel<ChallengePanel>();
    EXPECT_EQ(GemCounter(*shop), gems);
    EXPECT_EQ(GemCounter(*challenge), gems);

    UIHandler::ShowPanel<ChallengePanel>();
    Run(kPanelFadeSeconds);
    Transform& counter = *challenge->eventMoneyRect;
    challenge->GainEventMoney();
    Run(0.05f);
    // Caught shortly after the gain, while the counter is still away from its resting size.
    EXPECT_NE(counter.localScale().x, 1);
    // Starts a second kick while the first is still running. If the counter took its current size
    // as the one to return to, it would not end at 1 again.
    challenge->GainEventMoney();  // a second icon on top of the first
    Run(0.3f);
    EXPECT_FLOAT_EQ(counter.localScale().x, 1);
    EXPECT_FLOAT_EQ(counter.localScale().y, 1);

    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// Tries the bank empty, one gem short and exactly full, so an error of one in the comparison with
// the maximum shows up. It then buys the full bank and deposits into the emptied one.
TEST_F(CommerceScreensTest, APiggyBankExactlyFullOffersItsPurchaseAndOneGemShortDoesNot)
{
    Start();
    auto* piggy = UIHandler::GetPopup<PiggyBankPopup>();
    const PiggyBankData* full = BMManager::Instance().GetPiggyBankMaxData();
    ASSERT_NE(full, nullptr);
    // A reference into the live save data: setting gem here fills the bank for the popup, and
    // later reads see what the purchase did to it.
    PiggyBankSaveData& bank = DataManager::GetSaveData().bmSaveData.piggyBank;
    struct Case {
        int32_t gems;
        bool buy;
        const char* desc;
    };
    for (const Case c : {Case{0, false, "piggy_desc_1"}, Case{full->Max_Gem - 1, false, "piggy_desc_3"},
                         Case{full->Max_Gem, true, "piggy_desc_4"}}) {
        SCOPED_TRACE(c.gems);
        bank.gem = c.gems;
        UIHandler::ShowPopup<PiggyBankPopup>();
        EXPECT_EQ(GemCounter(*piggy), std::to_string(c.gems));
        EXPECT_EQ(Label(*piggy, "descText")->text(), Global::GetLocalData(c.desc));
        EXPECT_EQ(Shows(*piggy, "maxGaugeImage"), c.buy);
        EXPECT_EQ(Shows(*piggy, "buyObject"), c.buy);
        // The hint and the purchase take each other's place; exactly one of the two is visible in
        // each case.
        EXPECT_EQ(Shows(*piggy, "infoText"), !c.buy);
        const float fill = piggy->gameObject().FindDeep("gaugeImage")->transform().localScale().x;
        // The gauge is drawn by scaling its width, so a full bank gives 1 and an empty one 0. The
        // casts matter, since dividing the integers would give 0 for a bank one gem short.
        EXPECT_FLOAT_EQ(fill, float(c.gems) / float(full->Max_Gem));
        // Closed before the next amount is set, so each case is read from a newly opened popup.
        UIHandler::HideAllPopup();
        Run(kPopupOpenSeconds);
    }
    EXPECT_EQ(Label(*piggy, "levelText1")->text(), "400");

    // Breaking the full bank open pays its gems once and empties it; an emptied bank is not sold.
    const int64_t gems = GameManager::GetGemAmount();
    UIHandler::ShowPopup<PiggyBankPopup>();
    Run(kPopupOpenSeconds);
    // The loop ended with the bank full, which is the state this purchase needs.
    ButtonOf(*piggy, "buyButton")->onClick.Invoke();
    EXPECT_EQ(GameManager::GetGemAmount(), gems + full->Max_Gem);
    EXPECT_EQ(bank.gem, 0);
    EXPECT_EQ(bank.open, 1);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    // Calls the purchase directly, past the popup that would hide the button. With the bank empty
    // it must pay nothing, so the total stays where the first purchase left it.
    BMManager::Instance().BuyPiggyBank();
    EXPECT_EQ(GameManager::GetGemAmount(), gems + full->Max_Gem);

    // A deposit refreshes the popup whether or not it shows.
    BMManager::Instance().GetPiggyBankGem();
    // The bank was emptied by the purchase, so the counter shows the single deposit of 10 and
    // nothing else.
    EXPECT_EQ(GemCounter(*piggy), "10");
    // So does the piggy summary of the upgrade popup.
    auto* upgrades = UIHandler::GetPopup<UpgradePopup>();
    ASSERT_NE(upgrades, nullptr);
    // This popup has not been opened in the test, so its summary must have been written by the
    // deposit itself.
    EXPECT_EQ(Label(*upgrades, "piggyGemText")->text(), "10");
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

}  // namespace
}  // namespace tov
