#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <fmt/format.h>
#include <glm/vec3.hpp>
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "commerce/shop/BMManager.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/game/GameManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "world/stage/StageManager.h"
#include "service/cooking/CookGemCanvas.h"
#include "service/cooking/Cooking.h"
#include "service/cooking/CookingStar.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/cooking/CookingUI.h"
#include "service/cooking/NewMenuRewardPopup.h"
#include "support_game/GameRunTest.h"

namespace tov {
namespace {

/// The real game with its cooking-table panels, pressed through the same input as a finger.
class CookingPanelTest : public GameRunTest {
protected:
    static constexpr float kOpenSeconds = 0.4f;

    void StartOn(int stage, const std::string& locale = "")
    {
        if (stage != 1) {
            std::filesystem::create_directories(dataDir / "SaveData");
            std::ofstream(dataDir / "SaveData/NolvarGames_SaveData.json")
                << R"({"gameSaveData": {"Area": 1, "Stage": )" << stage << "}}";
        }
        Start(kTuesday, locale);
    }
    static CookingTable& Table(size_t i) { return *CookingTableManager::Instance().GetCookingTableList().at(i); }
    static CookingUI& Panel(size_t i) { return *Table(i).GetCookingUI(); }
    /// Exactly this many coins.
    static void SetCoins(const BigInt& coins)
    {
        GameManager::UseMoney(GameManager::GetMoneyAmount());
        GameManager::GetMoney(coins, false);
    }
    /// The gem bubble over the table's first spot, if it has one.
    static CookGemCanvas* BubbleOf(CookingTable& table)
    {
        return table.GetCookingTotalList().at(0)->gameObject().GetComponentInChildren<CookGemCanvas>();
    }
    static bool Shows(const GameObject& view) { return view.transform().localScale() == glm::vec3(1); }
    static bool Hidden(const GameObject& view) { return view.transform().localScale() == glm::vec3(0); }

    /// Where a widget of a world panel lies on the output, as a finger would find it.
    glm::vec2 OutputPoint(const Transform& widget) const
    {
        const auto& rt = static_cast<const RectTransform&>(widget);
        const glm::vec2 canvas = Camera::main()->WorldToCanvasPoint({rt.WorldRect().center(), 0});
        return app->letterbox().CanvasToOutput(canvas);
    }
    void Press(glm::vec2 p)
    {
        app->Inject({InputEvent::Kind::PointerMove, p});
        app->Inject({InputEvent::Kind::PointerDown, p});
        app->RunFrame(kFrame, false);
    }
    void Release(glm::vec2 p)
    {
        app->Inject({InputEvent::Kind::PointerUp, p});
        app->RunFrame(kFrame, false);
    }
    void Tap(glm::vec2 p)
    {
        Press(p);
        Release(p);
    }
    void Tap(const Transform& widget) { Tap(OutputPoint(widget)); }
};

// Locked, a tap shows the unlock view; a second tap while it still grows changes nothing. The unlock
// closes the panel, and the next tap shows the level-up view with the table's figures. Opening one
// table's panel closes the other's, and a tap on empty ground closes the open one.
TEST_F(CookingPanelTest, ATapShowsTheViewOfTheTablesLevel)
{
    StartOn(1);
    CookingTableManager& menu = CookingTableManager::Instance();
    menu.SetFirstOrder(true);
    CookingUI& panel = Panel(1);
    SetCoins(BigInt(1000000));

    Table(1).Interact();
    Run(kFrame * 3);
    EXPECT_TRUE(panel.Tween());
    Table(1).Interact();
    Run(kOpenSeconds);
    EXPECT_TRUE(Shows(*panel.unlockObject)) << "the tap while it grew did not close it";
    EXPECT_TRUE(Hidden(*panel.upgradeObject));
    EXPECT_TRUE(panel.isShow);
    EXPECT_EQ(menu.GetCurrentCookingTable(), &Table(1));
    EXPECT_EQ(panel.unlockCostText->text(), "976");
    EXPECT_TRUE(panel.unlockButton->interactable());

    Tap(panel.unlockButton->transform());
    Run(kOpenSeconds);
    EXPECT_EQ(Table(1).GetCurrentLevel(), 1);
    EXPECT_TRUE(Hidden(*panel.unlockObject));
    EXPECT_FALSE(panel.isShow);
    EXPECT_EQ(menu.GetCurrentCookingTable(), nullptr);

    Table(1).Interact();
    Run(kOpenSeconds);
    EXPECT_TRUE(Shows(*panel.upgradeObject));
    EXPECT_EQ(panel.currentLevelText->text(), "Lv 1");
    EXPECT_EQ(panel.makingTimeText->text(), "3.0s");
    EXPECT_EQ(panel.revenueText->text(), "500");
    EXPECT_EQ(panel.upgradeCostText->text(), "122");

    Table(0).Interact();
    Run(kOpenSeconds);
    EXPECT_TRUE(Hidden(*panel.upgradeObject)) << "the other table's panel closed it";
    EXPECT_FALSE(panel.isShow);
    EXPECT_TRUE(Shows(*Panel(0).unlockObject));
    // Far down the dining room, where nothing can be tapped.
    Tap({5, float(app->letterbox().output().h) * 0.85f});
    Run(kOpenSeconds);
    EXPECT_TRUE(Hidden(*Panel(0).unlockObject));
    EXPECT_EQ(menu.GetCurrentCookingTable(), nullptr);
}

// A panel whose window would leave the screen or reach under the side buttons on the left moves in
// by 140 to the right, on the right by 140 to the left; one that fits stays where it is. The first
// stage's upper table has no room for its panel under the top bar: it stands below, in front of
// what stands there; the lower table's panel stands over it.
TEST_F(CookingPanelTest, APanelAtTheScreensEdgeMovesIn)
{
    StartOn(1);
    CookingUI& panel = Panel(0);
    EXPECT_TRUE(panel.IsBelow());
    EXPECT_FALSE(Panel(1).IsBelow());
    const auto& canvasRect = static_cast<const RectTransform&>(panel.transform());
    EXPECT_LT(canvasRect.WorldRect().yMax(), Table(0).transform().position().y);
    EXPECT_GT(static_cast<const RectTransform&>(Panel(1).transform()).WorldRect().y,
              Table(1).transform().position().y);
    Transform& table = Table(0).transform();
    const glm::vec3 home = table.position();
    struct Case {
        float x;
        float shift;
    };
    // Near the edge, under the main screen's side buttons, the window moves in as well.
    const Case cases[] = {{-4.5f, 140}, {4.5f, -140}, {-2.2f, 140}, {2.2f, -140}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        table.SetPosition({c.x, home.y, home.z});
        // Measured at its full size, as when the table is set up.
        panel.upgradeObject->transform().SetLocalScale({1, 1, 1});
        panel.upgradeWindow->anchoredPosition = panel.unlockWindow->anchoredPosition = {0, 0};
        panel.FitScreen();
        EXPECT_EQ(panel.upgradeWindow->anchoredPosition, glm::vec2(c.shift, 0));
        EXPECT_EQ(panel.unlockWindow->anchoredPosition, glm::vec2(c.shift, 0));
    }
}

// Held, the level-up button buys level after level, and stops where the coins run out: the button
// turns off, the repeat ends and the coins never go below nothing.
TEST_F(CookingPanelTest, HoldingTheLevelUpRepeatsAndStopsAtTheCoinLimit)
{
    StartOn(1);
    CookingTableManager::Instance().SetFirstOrder(true);
    CookingTable& table = Table(1);
    SetCoins(table.GetCraftingData().Open_Coin);
    ASSERT_TRUE(table.UnLock());
    // Coins for exactly four levels, and a coin short of the fifth.
    BigInt fourLevels = 0;
    BigInt coin = table.currentUpgradeCoin;
    const double increase = StageManager::Instance().currentStageData.Upgrade_Increase;
    for (int i = 0; i < 4; ++i) {
        fourLevels += coin;
        coin = SUtil::Multiply(coin, increase);
    }
    SetCoins(fourLevels + coin - 1);
    table.Interact();
    Run(kOpenSeconds);
    CookingUI& panel = Panel(1);
    const glm::vec2 button = OutputPoint(panel.upgradeButton->transform());
    Press(button);
    EXPECT_EQ(table.GetCurrentLevel(), 2) << "the press buys one level at once";
    Run(0.2f);
    EXPECT_EQ(table.GetCurrentLevel(), 3) << "and repeats while held";
    Run(2);
    EXPECT_EQ(table.GetCurrentLevel(), 5);
    EXPECT_EQ(GameManager::GetMoneyAmount(), coin - 1);
    EXPECT_FALSE(panel.upgradeButton->interactable());
    Release(button);
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myCraftingLevelList.at(1), 5);
    EXPECT_EQ(panel.currentLevelText->text(), "Lv 5");
}

// A button the coins do not reach looks it: the stroke of its price turns the muted brown and its
// coin fades, along with its face; once the coins suffice it takes its own look again.
TEST_F(CookingPanelTest, AButtonTheCoinsDoNotReachLooksIt)
{
    StartOn(1);
    CookingTableManager::Instance().SetFirstOrder(true);
    CookingUI& panel = Panel(1);
    // The level-up view is not refreshed while the table is locked: its stroke is the template's.
    const Color own = panel.upgradeCostText->style.outlineColor;
    const Image* coin = panel.unlockButton->gameObject().FindDeepComponent<Image>("coinIcon");
    ASSERT_NE(coin, nullptr);
    const BigInt open = Table(1).GetCraftingData().Open_Coin;
    SetCoins(open - 1);
    Table(1).Interact();
    Run(kOpenSeconds);
    EXPECT_FALSE(panel.unlockButton->interactable());
    EXPECT_EQ(panel.unlockCostText->style.outlineColor, Color::Hex(0x8C7E6E));
    EXPECT_FLOAT_EQ(coin->color.a, 0.55f);
    SetCoins(open);
    CookingTableManager::Instance().UpdateCookingUI();
    EXPECT_TRUE(panel.unlockButton->interactable());
    EXPECT_EQ(panel.unlockCostText->style.outlineColor, own);
    EXPECT_FLOAT_EQ(coin->color.a, 1);
}

// A star bought with a level pays its two gems once, when they land on the counter; the same star
// replayed from the save at the next build pays nothing. The last level reads MAX, its button stays
// off, and with every star earned the gauge is full and green.
TEST_F(CookingPanelTest, AStarPaysItsGemsOnceAndTheTopLevelReadsMax)
{
    StartOn(1);
    CookingTableManager::Instance().SetFirstOrder(true);
    CookingTable& table = Table(1);
    SetCoins(BigInt(1) << 200);
    ASSERT_TRUE(table.UnLock());
    table.OpenBox();
    const int64_t gems = GameManager::GetGemAmount();
    while (table.GetCurrentLevel() < 10)
        ASSERT_TRUE(table.Upgrade());
    EXPECT_EQ(table.GetCurrentStar(), 1);
    EXPECT_EQ(GameManager::GetGemAmount(), gems) << "not before they land";
    Run(3);
    EXPECT_EQ(GameManager::GetGemAmount(), gems + CookingTable::bonusGemCount);
    EXPECT_EQ(EffectManager::CreditInFlight(), 0);
    EXPECT_EQ(table.PendingOpenings(), 1u) << "the star's new spot waits for its box";
    CookingUI& panel = Panel(1);
    ASSERT_EQ(panel.starList.size(), 2u);
    EXPECT_EQ(panel.starList[0]->transform().localScale(), glm::vec3(1)) << "the star earned grew in";
    EXPECT_EQ(panel.starList[1]->transform().localScale(), glm::vec3(0));
    EXPECT_EQ(panel.starList[1]->gameObject().parent()->transform().localScale(), glm::vec3(1))
        << "the star still to earn shows its empty place";

    while (table.GetCurrentLevel() < table.GetMaxLevel())
        ASSERT_TRUE(table.Upgrade());
    Run(3);
    EXPECT_EQ(GameManager::GetGemAmount(), gems + 2 * CookingTable::bonusGemCount);
    panel.UpdateUpgradeUI();
    EXPECT_EQ(panel.currentLevelText->text(), "MAX");
    EXPECT_EQ(panel.upgradeCostText->text(), "MAX");
    EXPECT_FALSE(panel.upgradeButton->interactable());
    EXPECT_EQ(panel.gaugeFillObject->fillAmount, 1);
    EXPECT_EQ(panel.gaugeFillObject->color.g, 1);
    ASSERT_EQ(panel.starList.size(), size_t(table.GetMaxStar()));

    // The stage built again from the save: the same stars, lit, and no gems.
    const int64_t before = GameManager::GetGemAmount();
    std::vector<CookingTableJson> layout;
    for (const Ref<CookingTable>& t : CookingTableManager::Instance().GetCookingTableList())
        layout.push_back(t->tableJson);
    CookingTableManager& menu = CookingTableManager::Instance();
    menu.StartRoutine(menu.Setting(layout));
    Run(1);
    EXPECT_EQ(Table(1).GetCurrentStar(), Table(1).GetMaxStar());
    EXPECT_EQ(GameManager::GetGemAmount(), before);
}

// From the stage the offer opens on, a new dish's first spot gets the gem bubble (the first menu's
// never does); a tap opens the offer for it. When the bubble's time runs out, the offer closes and
// the bubble goes; a video's reward that comes back after that still pays its gems, once, and
// touches neither.
TEST_F(CookingPanelTest, AVideoRewardAfterItsBubbleHasGonePaysOnce)
{
    StartOn(2);
    SetCoins(BigInt(1) << 100);
    for (size_t i : {size_t(0), size_t(1)}) {
        ASSERT_TRUE(Table(i).UnLock());
        Table(i).OpenBox();
    }
    Run(0.1f);
    EXPECT_EQ(BubbleOf(Table(0)), nullptr);
    Ref<CookGemCanvas> bubble = BubbleOf(Table(1));
    ASSERT_TRUE(bubble);
    Tap(bubble->btn->transform());
    Run(kOpenSeconds);
    auto* popup = UIHandler::GetPopup<NewMenuRewardPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->curCvs(), bubble.get());
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    const std::function<void()> reward = bubble->RewardCallback();
    const int64_t gems = GameManager::GetGemAmount();
    Run(bubble->time + 1);
    EXPECT_FALSE(bubble) << "its time ran out";
    EXPECT_EQ(popup->curCvs(), nullptr);
    EXPECT_FALSE(popup->gameObject().activeInHierarchy());
    reward();
    reward();
    Run(3);
    EXPECT_EQ(GameManager::GetGemAmount(), gems + NewMenuRewardPopup::TABLE_OPEN_GEM_NUM);
    EXPECT_FALSE(popup->gameObject().activeInHierarchy());
}

// The bubble comes only with a new dish's first spot opened by its box: not with a table rebuilt
// from the save at its level, nor with the spot a star opens later, nor before the stage the offer
// opens on.
TEST_F(CookingPanelTest, NoBubbleForAReplayedTableAStarsSpotOrAnEarlyStage)
{
    std::filesystem::create_directories(dataDir / "SaveData");
    std::ofstream(dataDir / "SaveData/NolvarGames_SaveData.json")
        << R"({"gameSaveData": {"Area": 1, "Stage": 2, "myCraftingLevelList": [0, 9]}})";
    Start();
    CookingTable& table = Table(1);
    ASSERT_EQ(table.GetCurrentLevel(), 9);
    Run(0.1f);
    EXPECT_EQ(BubbleOf(table), nullptr) << "replayed";
    SetCoins(BigInt(1) << 100);
    ASSERT_TRUE(table.Upgrade());
    ASSERT_EQ(table.PendingOpenings(), 1u) << "the star at level 10 opens a spot";
    table.OpenBox();
    Run(0.1f);
    for (const Ref<Cooking>& spot : table.GetCookingTotalList())
        EXPECT_EQ(spot->gameObject().GetComponentInChildren<CookGemCanvas>(), nullptr);

    app.reset();
    std::filesystem::remove_all(dataDir);
    StartOn(1);
    SetCoins(BigInt(1) << 100);
    ASSERT_TRUE(Table(1).UnLock());
    Table(1).OpenBox();
    Run(0.1f);
    EXPECT_EQ(BubbleOf(Table(1)), nullptr) << "the offer opens from stage 2";
}

// Bubbles have ids that grow; one bubble's time running out leaves the offer open for another.
TEST_F(CookingPanelTest, AnotherBubblesTimeoutLeavesTheOfferOpen)
{
    StartOn(3);
    SetCoins(BigInt(1) << 100);
    for (size_t i : {size_t(1), size_t(2)}) {
        ASSERT_TRUE(Table(i).UnLock());
        Table(i).OpenBox();
    }
    Run(0.1f);
    Ref<CookGemCanvas> first = BubbleOf(Table(1));
    Ref<CookGemCanvas> second = BubbleOf(Table(2));
    ASSERT_TRUE(first && second);
    EXPECT_LT(first->curIdx(), second->curIdx());
    auto* popup = UIHandler::GetPopup<NewMenuRewardPopup>();
    popup->Set(*second);
    Run(kOpenSeconds);
    first->timer = 0.05f;
    Run(0.5f);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(popup->curCvs(), second.get());
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
}

// A reward in time closes the offer and takes the bubble; a player without ads gets the gems at
// once on tapping the bubble, and no offer opens. Either way they are paid once.
TEST_F(CookingPanelTest, ABubbleRewardedInTimePaysOnceAndGoes)
{
    for (const bool adFree : {false, true}) {
        SCOPED_TRACE(adFree);
        StartOn(2);
        DataManager::GetSaveData().bmSaveData.shop.adRemoveUser = adFree;
        SetCoins(BigInt(1) << 100);
        ASSERT_TRUE(Table(1).UnLock());
        Table(1).OpenBox();
        Run(0.1f);
        Ref<CookGemCanvas> bubble = BubbleOf(Table(1));
        ASSERT_TRUE(bubble);
        const int64_t gems = GameManager::GetGemAmount();
        const std::function<void()> reward = bubble->RewardCallback();
        Tap(bubble->btn->transform());
        Run(kOpenSeconds);
        auto* popup = UIHandler::GetPopup<NewMenuRewardPopup>();
        EXPECT_EQ(popup->gameObject().activeInHierarchy(), !adFree);
        if (!adFree)
            reward();
        reward();
        Run(3);
        EXPECT_FALSE(bubble);
        EXPECT_FALSE(popup->gameObject().activeInHierarchy());
        EXPECT_EQ(GameManager::GetGemAmount(), gems + NewMenuRewardPopup::TABLE_OPEN_GEM_NUM);
    }
}

// From area 1 stage 4, for a player in one of the offer's languages, the tenth level-up since the
// start opens the surprise offer, once; the ninth does not. Elsewhere no level-up opens it.
TEST_F(CookingPanelTest, TheTenthLevelUpOfASessionOpensTheSurpriseOffer)
{
    struct Case {
        int stage;
        const char* locale;
        bool opens;
    };
    for (const Case c : {Case{4, "th", true}, Case{4, "en", false}, Case{3, "th", false}}) {
        SCOPED_TRACE(fmt::format("stage {}, {}", c.stage, c.locale));
        app.reset();
        std::filesystem::remove_all(dataDir);
        StartOn(c.stage, c.locale);
        CookingTableManager::Instance().SetFirstOrder(true);
        SetCoins(BigInt(1000000000000));
        CookingTable& table = Table(0);
        ASSERT_TRUE(table.UnLock());
        BMManager& shop = BMManager::Instance();
        for (int i = 0; i < 9; ++i)
            ASSERT_TRUE(table.Upgrade());
        EXPECT_EQ(shop.GetPackageAutoShowCount("surprise_sales_package"), 0) << "not at the ninth";
        ASSERT_TRUE(table.Upgrade());
        ASSERT_TRUE(table.Upgrade());
        EXPECT_EQ(shop.GetPackageAutoShowCount("surprise_sales_package"), c.opens ? 1 : 0);
    }
}

}  // namespace
}  // namespace tov
