// The screens of the world map, the upgrades, the staff, the costumes, the collection and the boosts
// in the real game: each is on the canvas, opens through the screen registry in the player's
// language and closes by its close button and by the back key; the main screen's buttons reach them.
#include <gtest/gtest.h>
#include "support_game/GameRunTest.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/boost/EfficientPopup.h"
#include "progression/collection/CollectionPopup.h"
#include "progression/collection/CollectionSystem.h"
#include "progression/collection/CollectionUI.h"
#include "progression/costume/CostumeItemInfoPopup.h"
#include "progression/costume/CostumePanel.h"
#include "progression/visitcat/VisitCatPopup.h"
#include "world/upgrade/UpgradePopup.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

// A popup's own buttons wait for its opening to settle; a panel's fade is shorter.
constexpr float kOpenSeconds = 1;
// Time for a closing screen to go away; the current screen and the hierarchy are read only after
// it.
constexpr float kCloseSeconds = 0.5f;

// Screens are driven through object names: Part finds an object below a screen, Label reads its
// text and Press fires its button. WriteSave must come before Start, as the game reads its save
// when it starts.
class ProgressionScreensTest : public GameRunTest {
protected:
    /// A save as a returning player left it: only the parts given, the rest as in a new game.
    void WriteSave(const std::string& json)
    {
        // The stream does not create directories, and without them it would fail without a word.
        // It is a temporary, so the file is flushed and closed at the end of the statement, before
        // a following Start reads it.
        fs::create_directories(dataDir / "SaveData");
        std::ofstream(dataDir / "SaveData" / "NolvarGames_SaveData.json") << json;
    }
    // Hides the base's Start, so that the tests here all run with kTuesday and, unless they name
    // another locale, in English.
    void Start(const char* locale = "en") { GameRunTest::Start(kTuesday, locale); }
    static GameObject* Part(UIBase* screen, const char* name)
    {
        // A null screen gives a null part, which lets Label and Press handle a missing screen and
        // a missing object in the same way.
        return screen ? screen->gameObject().FindDeep(name) : nullptr;
    }
    static std::string Label(UIBase* screen, const char* name)
    {
        // A missing screen, object or Text all read as an empty string, so comparing with a real
        // text fails with a message and not with a crash.
        GameObject* o = Part(screen, name);
        Text* text = o ? o->GetComponent<Text>() : nullptr;
        return text ? text->text() : std::string();
    }
    static void Press(UIBase* screen, const char* name)
    {
        // The assertion leaves only Press, not the test that called it. The listeners are invoked
        // directly, without any touch input, so a hidden button would answer too; the object must
        // carry a Button.
        GameObject* o = Part(screen, name);
        ASSERT_NE(o, nullptr) << name;
        o->GetComponent<Button>()->onClick.Invoke();
    }
};

// One row of the screen test. The key opens the screen and is compared with the Key() of what came
// up; panel picks the registry call that opens it and the current screen that is read back.
struct ScreenCase {
    const char* key;
    bool panel;
    const char* title;  ///< the English title on its ribbon
};

// Titles are not unique: CostumeInfoPopup and CostumeItemInfoPopup both say "Costume", so it is
// the key that tells which of them opened.
const ScreenCase kScreens[] = {
    {"WorldPanel", true, "World Map"},
    {"CostumePanel", true, "Staff & Costumes"},
    {"CutScenePanel", true, "Story"},
    {"ExpandPopup", false, "Next Stage"},
    {"UpgradePopup", false, "Upgrades"},
    {"NewMenuRewardPopup", false, "New Dish Bonus"},
    {"CollectionPopup", false, "Collection"},
    {"CostumeInfoPopup", false, "Costume"},
    {"CostumeItemInfoPopup", false, "Costume"},
    {"CostumeUpgradePopup", false, "Costume Upgrade"},
    {"EfficientPopup", false, "Boosts"},
    {"ExtendPopup", false, "Keep Your Manager"},
    {"HireCatPopup", false, "Manager at Work"},
    {"HireCostumeDetailPopup", false, "Manager's Outfit"},
    {"HirePopup", false, "Hire a Manager"},
    {"PromotionCancelPopup", false, "Stop Promotion"},
    {"SpeedItemInfoPopup", false, "Speed Wings"},
    {"VisitCatPopup", false, "Door-to-Door Sale"},
};

// The registry keeps the current panel and the current popup apart. The cast gives the conditional
// one type, to which the popup pointer then converts.
UIBase* Current(bool panel)
{
    return panel ? static_cast<UIBase*>(UIHandler::GetCurrentPanel()) : UIHandler::GetCurrentPopup();
}

TEST_F(ProgressionScreensTest, EveryScreenOpensTitledAndClosesByItsButtonAndTheBackKey)
{
    Start();
    // Kept for the whole test, because closing any panel has to bring back this same object.
    InGamePanel* main = UIHandler::GetPanel<InGamePanel>();
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.key);
        // Each screen is opened twice in the same run, 36 openings for the 18 rows, so the second
        // round also shows that a screen closed by its button can come up again.
        for (const bool byBackKey : {false, true}) {
            if (screen.panel)
                UIHandler::ShowPanel(screen.key);
            else
                UIHandler::ShowPopup(screen.key);
            Run(kOpenSeconds);
            UIBase* shown = Current(screen.panel);
            ASSERT_NE(shown, nullptr);
            ASSERT_EQ(shown->Key(), screen.key);
            EXPECT_TRUE(shown->gameObject().activeInHierarchy());
            // The label is searched below the ribbon, since other parts of a screen, such as a
            // pill or a plate, have a child called "label" as well.
            EXPECT_EQ(Part(shown, "ribbon")->FindDeep("label")->GetComponent<Text>()->text(), screen.title);
            if (byBackKey)
                UIHandler::Instance().Escape();
            else
                Press(shown, "exitButton");
            Run(kCloseSeconds);
            // The two kinds end differently: behind a closed panel the main panel is current
            // again, while a closed popup leaves no current popup.
            if (screen.panel)
                EXPECT_EQ(UIHandler::GetCurrentPanel(), main);
            else
                EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
            // Closing only deactivates the object, so the pointer taken while the screen was open
            // can still be read here.
            EXPECT_FALSE(shown->gameObject().activeInHierarchy());
        }
    }
    // Read once at the end, so an error logged while any of the screens opened or closed fails the
    // test.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(ProgressionScreensTest, TheTitlesAndTheComingSoonLineFollowTheLanguage)
{
    Start("de");
    UIHandler::ShowPopup<EfficientPopup>();
    Run(kOpenSeconds);
    UIBase* boosts = UIHandler::GetPopup<EfficientPopup>();
    EXPECT_EQ(Part(boosts, "ribbon")->FindDeep("label")->GetComponent<Text>()->text(), "Booster");
    EXPECT_EQ(Label(boosts, "soonText"), "Die Katzen richten diese Ecke noch ein. Schau bald wieder vorbei!");
}

// The main screen's buttons of the staff, costumes, collection, upgrades and boosts, once their
// contents are open, each bring up their screen.
TEST_F(ProgressionScreensTest, TheMainScreensButtonsOpenTheirScreens)
{
    // A new game opens only 1, 2, 15 and 16, which leaves the staff, collection and boosts buttons
    // hidden. The longer list is in the save before Start, so the buttons are there from the first
    // frame the test sees.
    WriteSave(R"({"tutorialSaveData": {"contentsIdList": [1, 2, 4, 8, 9, 15, 16, 20, 25]}})");
    Start();
    InGamePanel* main = UIHandler::GetPanel<InGamePanel>();
    const std::pair<const char*, const char*> buttons[] = {
        {"staffButton", "HirePopup"},         {"upgradeButton", "UpgradePopup"},
        {"collectionBtn", "CollectionPopup"}, {"efficientButton", "EfficientPopup"},
    };
    for (const auto& [button, popup] : buttons) {
        SCOPED_TRACE(button);
        // Press would work on a hidden button too, so that the player can see it is checked
        // separately.
        ASSERT_TRUE(Part(main, button)->activeInHierarchy());
        Press(main, button);
        Run(kOpenSeconds);
        ASSERT_NE(UIHandler::GetCurrentPopup(), nullptr);
        EXPECT_EQ(UIHandler::GetCurrentPopup()->Key(), popup);
        // Clears the popup before the next round, so that a button that does nothing is met by a
        // null current popup and not by the one opened before.
        UIHandler::HideAllPopup();
        Run(kCloseSeconds);
    }
    // This button leads to a panel and not to a popup, so it stands outside the table and asks the
    // registry for the current panel.
    Press(main, "costumeButton");
    Run(kOpenSeconds);
    EXPECT_TRUE(UIHandler::CheckPanel<CostumePanel>());
}

// The collection's dot on the main screen says at start-up whether some entry can level up: entry
// 1 is open from the start and costs 10 gems at level 0.
TEST_F(ProgressionScreensTest, TheCollectionDotShowsWhenTheGemsBuyALevel)
{
    // 9 and 10 lie on either side of the price of 10, so a comparison that is off by one fails; 0
    // and 500 are the plain cases.
    const std::pair<int, bool> cases[] = {{0, false}, {9, false}, {10, true}, {500, true}};
    for (const auto& [gems, dot] : cases) {
        SCOPED_TRACE(gems);
        // Each round is a start of its own: what the round before saved is removed, and WriteSave
        // makes the directory again with the new gems.
        fs::remove_all(dataDir);
        WriteSave(R"({"userSaveData": {"Gem": )" + std::to_string(gems) +
                  R"(}, "tutorialSaveData": {"contentsIdList": [1, 2, 4, 15, 16]}})");
        Start();
        EXPECT_EQ(GameManager::GetGemAmount(), gems);
        // The popup's own answer and the dot on the main panel are checked apart, so a failure
        // tells whether the rule or the drawing of it is wrong.
        EXPECT_EQ(UIHandler::GetPopup<CollectionPopup>()->FindCanUpgrade(), dot);
        EXPECT_EQ(Part(UIHandler::GetPanel<InGamePanel>(), "canCollect")->activeSelf(), dot);
    }
}

TEST_F(ProgressionScreensTest, BuyingAnEntryPaysItsGemsRaisesItsLevelAndOpensTheNextEntry)
{
    // Enough for exactly two steps of entry 1: 30 - 10 leaves 20, and 20 - 15 leaves 5.
    WriteSave(R"({"userSaveData": {"Gem": 30}})");
    Start();
    auto* collection = UIHandler::GetPopup<CollectionPopup>();
    const auto& rows = collection->collectionUIList();
    // An assertion and not an expectation, because the rows are indexed right after it. Rows count
    // from 0 and entries from 1, so rows[0] is entry 1.
    ASSERT_EQ(rows.size(), 9u);
    CollectionUI& first = *rows[0];
    CollectionUI& second = *rows[1];
    GameObject* secondLock = second.gameObject().FindDeep("upgradeLockObj");
    EXPECT_TRUE(secondLock->activeSelf()) << "entry 2 waits for entry 1";
    EXPECT_FALSE(second.CanUpgrade());
    EXPECT_EQ(first.gameObject().FindDeep("currentLevel")->GetComponent<Text>()->text(), "Level 0");

    first.upgradeButton->onClick.Invoke();
    EXPECT_EQ(CollectionSystem::Instance().GetCollectionSaveData(1).Level, 1);
    // The level is read from the system and from the save data, so that a purchase which changed
    // only one of them would show.
    EXPECT_EQ(DataManager::GetSaveData().collectionSystemSaveData.collectionSaveDataList[0].Level, 1);
    EXPECT_EQ(GameManager::GetGemAmount(), 20);
    EXPECT_EQ(first.gameObject().FindDeep("currentLevel")->GetComponent<Text>()->text(), "Level 1");
    EXPECT_FALSE(secondLock->activeSelf()) << "every row follows the purchase";
    EXPECT_TRUE(second.CanUpgrade());

    // Entry 1's next step costs 15 gems: 20 buy it, the 5 left buy nothing more.
    first.upgradeButton->onClick.Invoke();
    first.upgradeButton->onClick.Invoke();
    EXPECT_EQ(CollectionSystem::Instance().GetCollectionSaveData(1).Level, 2);
    EXPECT_EQ(GameManager::GetGemAmount(), 5);
}

TEST_F(ProgressionScreensTest, AnEntryAtTheTopLevelShowsItsMarkAndCannotBeBought)
{
    // Entry 1 is at the top level, 20, and entry 2 one below it. With 100000 gems a refused
    // purchase cannot be put down to the price.
    WriteSave(R"({"userSaveData": {"Gem": 100000}, "collectionSystemSaveData": {"collectionSaveDataList":
        [{"Idx": 1, "Level": 20}, {"Idx": 2, "Level": 19}]}})");
    Start();
    const auto& rows = UIHandler::GetPopup<CollectionPopup>()->collectionUIList();
    CollectionUI& top = *rows[0];
    EXPECT_TRUE(top.gameObject().FindDeep("upgradeMaxObj")->activeSelf());
    EXPECT_FALSE(top.CanUpgrade());
    // The click is sent although CanUpgrade is false: the purchase itself has to refuse, and
    // neither the level nor the gems may move.
    top.upgradeButton->onClick.Invoke();
    EXPECT_EQ(CollectionSystem::Instance().GetCollectionSaveData(1).Level, 20);
    EXPECT_EQ(GameManager::GetGemAmount(), 100000);
    // One step below the top, the row shows the value now and the top value.
    const std::string value = rows[1]->gameObject().FindDeep("currentBuffValue")->GetComponent<Text>()->text();
    // The colour tag marks the second, top value. It is there at level 19 and must be gone once
    // the purchase below has brought the entry to 20, where a single value is left.
    EXPECT_NE(value.find("<color=#00a817>"), std::string::npos) << value;
    rows[1]->upgradeButton->onClick.Invoke();
    EXPECT_EQ(rows[1]->gameObject().FindDeep("currentBuffValue")->GetComponent<Text>()->text().find("<color"),
              std::string::npos);
}

// A costume's detail from a reward entry: costume 104 is a grade-3 coat whose second bonus, double
// income, unlocks at level 10.
TEST_F(ProgressionScreensTest, ACostumesDetailShowsItsTextsAndLocksTheBonusesAboveItsLevel)
{
    Start();
    // The popup is filled without being opened, so its parts are checked with activeSelf;
    // activeInHierarchy would be false for all of them while the popup is closed.
    auto* info = UIHandler::GetPopup<CostumeItemInfoPopup>();
    struct Case {
        int level;
        const char* levelText;
        bool secondLocked;
    };
    // Levels 9 and 10 lie on either side of the unlock, so the lock has to go exactly at 10 and
    // not one level later.
    for (const Case& c : {Case{1, "Lv 1/20", true}, Case{9, "Lv 9/20", true}, Case{10, "Lv 10/20", false}}) {
        SCOPED_TRACE(c.level);
        const Costume costume = Costume::Preview(104, c.level);
        info->SetCostume(costume);
        EXPECT_EQ(Label(info, "nameText"), "Sailor Coat");
        EXPECT_EQ(Part(info, "gradePlate")->FindDeep("label")->GetComponent<Text>()->text(), "Epic");
        EXPECT_EQ(Label(info, "levelText"), c.levelText);
        // The profit is a fraction, shown as a percentage without trailing zeros: 0.25 would read
        // "+25%" and 0.125 "+12.5%".
        EXPECT_EQ(Label(info, "profitText"), fmt::format("+{:g}%", costume.myProfit * 100));
        EXPECT_TRUE(Part(info, "buff1")->activeSelf());
        EXPECT_TRUE(Part(info, "buff2")->activeSelf());
        EXPECT_FALSE(Part(info, "buff1")->FindDeep("lockIcon")->activeSelf());
        EXPECT_EQ(Part(info, "buff2")->FindDeep("lockIcon")->activeSelf(), c.secondLocked);
        // This is the level at which the bonus unlocks, not the costume's own, so it stays "10" in
        // every case, locked or not.
        EXPECT_EQ(Part(info, "buff2")->FindDeep("levelText")->GetComponent<Text>()->text(), "10");
    }
    // A common hat has one bonus: the second row goes.
    info->SetCostume(Costume::Preview(1));
    EXPECT_FALSE(Part(info, "buff2")->activeSelf());
    // The expected frame and plate colour are asked from the costume panel for grade 1, so the
    // test holds the two screens to the same look without naming a picture or a colour.
    EXPECT_EQ(Part(info, "frameImage")->GetComponent<Image>()->sprite()->name,
              UIHandler::GetPanel<CostumePanel>()->GetGradeButton(1));
    EXPECT_EQ(Part(info, "gradePlate")->GetComponent<Image>()->color,
              UIHandler::GetPanel<CostumePanel>()->GetGradeColor(1));
    // The costume is dropped when the popup closes, so it has to be opened once first. No frames
    // run between HidePopup and the check: the closing call itself must clear it.
    UIHandler::ShowPopup(info);
    Run(kOpenSeconds);
    UIHandler::HidePopup(info);
    EXPECT_FALSE(info->costume().has_value()) << "the popup forgets what it showed";
}

TEST_F(ProgressionScreensTest, TheUpgradesFollowTheCoinsAndShowTheRateOnlyAboveOne)
{
    Start();
    auto* upgrades = UIHandler::GetPopup<UpgradePopup>();
    GameObject* rate = Part(upgrades, "moneyRateText");
    // A rate of 1 changes nothing and is hidden. Above it the number has no needless decimals: 2
    // gives "x2" and 2.5 gives "x2.5".
    const std::tuple<double, bool, const char*> cases[] = {{1, false, ""}, {2, true, "x2"}, {2.5, true, "x2.5"}};
    for (const auto& [value, shown, text] : cases) {
        upgrades->MoneyRateUIUpdate(value);
        EXPECT_EQ(rate->activeSelf(), shown) << value;
        if (shown)
            EXPECT_EQ(rate->GetComponent<Text>()->text(), text);
    }
    // The game pushes every change of the coins: 100 to start with, and 12 350 earned.
    GameManager::GetMoney(BigInt(12350), false);
    // 100 + 12350 = 12450, which the pill shows in thousands with the suffix a: 12.45a.
    EXPECT_EQ(Part(upgrades, "moneyPill")->FindDeep("label")->GetComponent<Text>()->text(), "12.45a");
    // With no upgrade of the stage to sell, the instant slot stays away.
    upgrades->Setting_ImmediatelyUpgrade();
    EXPECT_FALSE(Part(upgrades, "immediateltyUpgradeUI")->activeSelf());
}

TEST_F(ProgressionScreensTest, TheBoostsShowTheWingsAndTheSellerFollowsTheGems)
{
    Start();
    auto* boosts = UIHandler::GetPopup<EfficientPopup>();
    // Both pointers are asserted before the name is read through them.
    ASSERT_NE(boosts->wingImg, nullptr);
    ASSERT_NE(boosts->wingImg->sprite(), nullptr);
    EXPECT_EQ(boosts->wingImg->sprite()->name, "ItemIconFolder/icon_wing");
    EXPECT_EQ(boosts->PromotionCount(), 0u);
    // The count of 0 above means that dish 1 has no row, so the call takes the path for a missing
    // one, which must not add to the logged errors.
    boosts->UnlockPromotionUI(1);  // a dish without a row only says so
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    auto* visit = UIHandler::GetPopup<VisitCatPopup>();
    // The seller's popup is never opened in this test: its pill has to follow the gems while it is
    // closed.
    GameManager::GetGem(1234, "Test");
    EXPECT_EQ(Part(visit, "gemPill")->FindDeep("label")->GetComponent<Text>()->text(), "1234");
}

}  // namespace
}  // namespace tov
