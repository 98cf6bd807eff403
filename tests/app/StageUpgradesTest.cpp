// The stage upgrades in the real game: their effects, their replay when the stage is built again from
// the save, and the purchases that must change nothing.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <tuple>
#include <vector>
#include <nlohmann/json.hpp>
#include "support_game/GameRunTest.h"
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "commerce/challenge/eChallengeType.h"
#include "commerce/event/EventManager.h"
#include "commerce/shop/GemLackPopup.h"
#include "engine/ui/Button.h"
#include "foundation/data/Global.h"
#include "foundation/data/LocalData.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"
#include "progression/costume/CostumeManager.h"
#include "progression/tutorial/ContentsIDGroup.h"
#include "progression/tutorial/TutorialManager.h"
#include "service/cat/CatManager.h"
#include "service/cat/StaffCat.h"
#include "services/review/ReviewPopup.h"
#include "service/cooking/CookingTable.h"
#include "service/cooking/CookingTableManager.h"
#include "service/dining/GuestTable.h"
#include "service/dining/GuestTableManager.h"
#include "service/dining/Table.h"
#include "service/guest/GuestManager.h"
#include "world/box/AddBox.h"
#include "world/stage/StageManager.h"
#include "world/upgrade/ImmediatelyUpgradeUI.h"
#include "world/upgrade/UpgradeManager.h"
#include "world/upgrade/UpgradePopup.h"
#include "world/upgrade/UpgradeUI.h"

namespace tov {
namespace {

constexpr float kBoxSeconds = 3;
SaveData& Save() { return DataManager::GetSaveData(); }
UpgradeManager& Upgrades() { return UpgradeManager::Instance(); }

/// What the upgrades change in a running stage.
struct StageState {
    std::map<StageAreaType, int> cats;
    int guests = 0;
    int tables = 0;  // dining tables switched on
    std::vector<std::pair<int, int>> tableMultipliers;  // price, cooking time
    std::map<StageAreaType, float> speedUps;
    std::vector<bool> flags;
    bool operator==(const StageState&) const = default;
};

StageState Snapshot()
{
    StageState s;
    for (const Ref<Cat>& cat : CatManager::Instance().catTotalList)
        if (cat)
            s.cats[cat->areaType] += 1;
    s.guests = GuestManager::Instance().totalGuestCount;
    for (const GuestTable* group : GuestTableManager::Instance().guestTableList)
        for (const Table* table : group->GetTables())
            s.tables += table->gameObject().activeSelf() ? 1 : 0;
    for (const Ref<CookingTable>& table : CookingTableManager::Instance().GetCookingTableList())
        s.tableMultipliers.emplace_back(table->sellCoin_PantrelValue, table->craftingTime_PantrelValue);
    for (const auto& [area, speed] : CatManager::Instance().moveSpeedPantrelValueDict)
        if (speed != 0)
            s.speedUps[area] = speed;
    s.flags = Save().gameSaveData.myPantrelCompleteList;
    return s;
}


class StageUpgradesTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        logFile = dataDir.string() + ".log";
        Log::WriteToFile(logFile);
    }
    void TearDown() override
    {
        Log::WriteToFile("");
        std::filesystem::remove(logFile);
        GameRunTest::TearDown();
    }
    /// Whether the log has had a line with that text since the test began.
    bool Logged(const char* part) const
    {
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str().find(part) != std::string::npos;
    }
    /// Starts the game afresh on a stage, its upgrades unbought, after `prepare` changed the save.
    void StartAt(int area, int stage, const std::function<void(SaveData&)>& prepare = {},
                 double now = kTuesday)
    {
        Start(now);
        Save().gameSaveData.Area = area;
        Save().gameSaveData.Stage = stage;
        Save().gameSaveData.myCraftingLevelList.clear();
        Save().gameSaveData.myPantrelCompleteList.clear();
        Save().gameSaveData.myMoney = "-1";
        if (prepare)
            prepare(Save());
        Restart(now);
    }
    /// Quits with the save written and starts again: the stage is built from the save.
    void Restart(double now = kTuesday)
    {
        DataManager::Instance().SaveNow();
        Start(now);
    }
    /// Buys every unbought row of the stage with coins given just for it, then opens the boxes
    /// the purchases placed, as taps would.
    void BuyAll()
    {
        for (const BarUpdateData& row : std::vector(Upgrades().barUpdateList))
            if (!Upgrades().IsBought(row)) {
                GameManager::GetMoney(Upgrades().GetPrice(row), false);
                EXPECT_TRUE(Upgrades().Upgrade(row, 0)) << row.Idx;
            }
        OpenBoxes();
    }
    void OpenBoxes()
    {
        for (const Ref<CatBox>& box : std::vector(CatManager::Instance().catBoxList))
            if (box)
                box->Interact();
        for (const Ref<TableBox>& box : std::vector(GuestTableManager::Instance().tableBoxList))
            if (box)
                box->Interact();
        Run(kBoxSeconds);
    }
    /// The sum of `Value2` over the stage's rows of the kinds.
    static int Sum(std::initializer_list<PantrelType> kinds)
    {
        int sum = 0;
        for (const BarUpdateData& row : Upgrades().barUpdateList)
            if (std::ranges::find(kinds, PantrelType(row.Type)) != kinds.end())
                sum += row.Value2;
        return sum;
    }
    static int Count(PantrelType kind)
    {
        return int(std::ranges::count(Upgrades().barUpdateList, int(kind), &BarUpdateData::Type));
    }
    /// What the log has said since the last call.
    std::string LogSince()
    {
        std::ifstream in(logFile);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        const std::string news = all.substr(std::min(logRead, all.size()));
        logRead = all.size();
        return news;
    }
    /// The analytics events of that name sent so far, their parameters by name.
    std::vector<nlohmann::json> Events(const std::string& name) const
    {
        std::vector<nlohmann::json> events;
        std::ifstream log(dataDir / "Analytics" / "events.jsonl");
        for (std::string line; std::getline(log, line);)
            if (const auto event = nlohmann::json::parse(line, nullptr, false);
                !event.is_discarded() && event.value("name", "") == name)
                events.push_back(event["params"]);
        return events;
    }
    std::string logFile;
    size_t logRead = 0;
};

// A floor stage and a drive-through between them hold all nine kinds.
TEST_F(StageUpgradesTest, EveryKindTakesItsEffectAndARestartReplaysTheSameState)
{
    for (const auto& [area, stage] : {std::pair{1, 1}, std::pair{1, 7}}) {
        SCOPED_TRACE(testing::Message() << "stage " << area << "-" << stage);
        StartAt(area, stage);
        const StageState before = Snapshot();
        BuyAll();
        const StageState after = Snapshot();
        using enum PantrelType;
        EXPECT_EQ(after.cats.at(StageAreaType::PartTimeArea),
                  before.cats.at(StageAreaType::PartTimeArea) + Sum({Add_Staff}));
        if (Count(Add_Cheif) > 0)
            EXPECT_EQ(after.cats.at(StageAreaType::ChefArea),
                      before.cats.at(StageAreaType::ChefArea) + Sum({Add_Cheif}));
        EXPECT_EQ(after.guests, before.guests + Sum({Guest, Add_Car}));
        EXPECT_GT(after.tables, before.tables);
        EXPECT_FLOAT_EQ(after.speedUps.at(StageAreaType::PartTimeArea), 0.3f * float(Count(StaffMoving)));
        if (Count(CheifMoving) > 0)
            EXPECT_FLOAT_EQ(after.speedUps.at(StageAreaType::ChefArea), 0.3f * float(Count(CheifMoving)));
        // Every dish sells dearer; the dishes named by a row more so, and cook faster.
        for (size_t i = 0; i < after.tableMultipliers.size(); ++i) {
            EXPECT_GE(after.tableMultipliers[i].first, 4) << i;
            EXPECT_EQ(before.tableMultipliers[i], std::pair(1, 1)) << i;
        }
        // Exactly by the factors of the rows that name the dish, and of those for every dish.
        const auto& tables = CookingTableManager::Instance().GetCookingTableList();
        ASSERT_EQ(tables.size(), after.tableMultipliers.size());
        for (size_t i = 0; i < tables.size(); ++i) {
            ASSERT_NE(tables[i]->GetFoodData(), nullptr) << i;
            const int food = tables[i]->GetFoodData()->Idx;
            std::pair<int, int> expected{1, 1};
            for (const BarUpdateData& row : Upgrades().barUpdateList) {
                const bool named = row.Value1 == food;
                if (row.Type == int(AllCook_SellCoin) || (row.Type == int(Cook_SellCoin) && named))
                    expected.first *= row.Value2;
                if (row.Type == int(Cook_MakingTime) && named)
                    expected.second *= row.Value2;
            }
            EXPECT_EQ(after.tableMultipliers[i], expected) << "dish " << food;
        }
        EXPECT_TRUE(std::ranges::all_of(after.flags, [](bool f) { return f; }));
        Restart();
        EXPECT_EQ(Snapshot(), after);
        EXPECT_EQ(Upgrades().replayedCount, int(after.flags.size()));
        EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    }
}

// Paid first: a purchase that cannot be paid, or of a row already bought, changes nothing at all.
TEST_F(StageUpgradesTest, APurchaseIsRefusedWithNothingChangedWhenUnpaidOrBoughtAlready)
{
    StartAt(1, 1);
    const BarUpdateData row = Upgrades().barUpdateList.at(1);
    const BigInt price = Upgrades().GetPrice(row);
    GameManager::UseMoney(GameManager::GetMoneyAmount());
    GameManager::GetMoney(price - 1, false);
    const StageState before = Snapshot();
    const size_t boxes = GuestTableManager::Instance().tableBoxList.size();
    EXPECT_FALSE(Upgrades().Upgrade(row, 0));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(GameManager::GetMoneyAmount(), price - 1);
    // Gems short: the gem offer opens and nothing is bought.
    const int64_t gems = GameManager::GetGemAmount();
    EXPECT_FALSE(Upgrades().Upgrade(row, gems + 1));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(GameManager::GetGemAmount(), gems);

    GameManager::GetMoney(1, false);
    EXPECT_TRUE(Upgrades().Upgrade(row, 0));
    EXPECT_EQ(GameManager::GetMoneyAmount(), 0);
    GameManager::GetMoney(price * 3, false);
    const StageState bought = Snapshot();
    EXPECT_FALSE(Upgrades().Upgrade(row, 0));
    EXPECT_FALSE(Upgrades().Upgrade(row, 1));
    EXPECT_EQ(Snapshot(), bought);
    EXPECT_EQ(GameManager::GetMoneyAmount(), price * 3);
    EXPECT_EQ(GuestTableManager::Instance().tableBoxList.size(), boxes);
}

// The popup's button buys once; a second press before the list is refreshed pays nothing more.
TEST_F(StageUpgradesTest, ARowsButtonPaysOnceAndAGemPurchaseTakesOnlyGems)
{
    StartAt(1, 2);
    UpgradePopup& popup = *UIHandler::GetPopup<UpgradePopup>();
    ASSERT_GE(popup.upgradeUiList.size(), 2u);
    UpgradeUI& first = *popup.upgradeUiList[0];
    const BigInt price = Upgrades().GetPrice(first.pantrel);
    GameManager::UseMoney(GameManager::GetMoneyAmount());
    GameManager::GetMoney(price * 2, false);
    first.UpgradeButton->onClick.Invoke();
    first.UpgradeButton->onClick.Invoke();
    EXPECT_EQ(GameManager::GetMoneyAmount(), price);
    EXPECT_FALSE(first.gameObject().activeSelf());

    const BarUpdateData second = popup.upgradeUiList[1]->pantrel;
    GameManager::GetGem(5, "test");
    const int64_t gems = GameManager::GetGemAmount();
    EXPECT_TRUE(Upgrades().Upgrade(second, 5));
    EXPECT_EQ(GameManager::GetGemAmount(), gems - 5);
    EXPECT_EQ(GameManager::GetMoneyAmount(), price);
    EXPECT_TRUE(Upgrades().IsBought(second));
}

// A saved flag list made for a list of another length is cut or padded to the stage's list.
TEST_F(StageUpgradesTest, SavedFlagsOfAnotherLengthAreFittedToTheStagesList)
{
    StartAt(1, 1);
    const size_t rows = Upgrades().barUpdateList.size();
    struct Case {
        std::vector<bool> saved;
        int replayed;
    };
    std::vector<bool> longer(rows + 3, false);
    longer[0] = true;
    longer[rows + 1] = true;  // beyond the list: dropped
    for (const Case& c : {Case{{true, false, true}, 2}, Case{longer, 1}}) {
        SCOPED_TRACE(c.saved.size());
        Save().gameSaveData.myPantrelCompleteList = c.saved;
        Restart();
        const std::vector<bool>& flags = Save().gameSaveData.myPantrelCompleteList;
        ASSERT_EQ(flags.size(), rows);
        EXPECT_EQ(Upgrades().replayedCount, c.replayed);
        EXPECT_TRUE(std::equal(flags.begin(), flags.begin() + 3, c.saved.begin()));
        EXPECT_TRUE(Logged("upgrade flags are saved as"));
        EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    }
}

// A dish's upgrade whose dish has no cooking table on the stage is skipped, with a warning.
TEST_F(StageUpgradesTest, AnUpgradeOfADishWithoutATableIsSkippedAndSaysSo)
{
    StartAt(1, 1);
    auto& list = Upgrades().barUpdateList;
    const auto dish = std::ranges::find(list, int(PantrelType::Cook_MakingTime), &BarUpdateData::Type);
    ASSERT_NE(dish, list.end());
    dish->Value1 = 999;
    const StageState before = Snapshot();
    GameManager::GetMoney(Upgrades().GetPrice(*dish), false);
    EXPECT_TRUE(Upgrades().Upgrade(*dish, 0));
    EXPECT_EQ(Snapshot().tableMultipliers, before.tableMultipliers);
    EXPECT_TRUE(Logged("names the dish 999"));
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST(ImmediatelyUpgradeCost, OneGemBuysSecondsOfIncomeAndNoIncomeGivesNoPrice)
{
    BarUpdateData row;
    row.Upgrade_Coin = 6000;
    struct Case {
        double revenue;
        int64_t gems;
    };
    for (const Case& c : {Case{10, 10}, Case{7, 14}, Case{0, 0}, Case{-3, 0}, Case{1e-300, 1000000000000000}})
        EXPECT_EQ(ImmediatelyUpgradeUI::GemCost(row, c.revenue, 60), c.gems) << c.revenue;
    EXPECT_EQ(ImmediatelyUpgradeUI::GemCost(row, 10, 0), 0);
}

// With no revenue a gem buys no time: the instant slot does not show.
TEST_F(StageUpgradesTest, TheInstantSlotHidesWhileTheStageEarnsNothing)
{
    StartAt(1, 2);
    GameManager::UseMoney(GameManager::GetMoneyAmount());
    GameManager::GetGem(500, "test");
    UpgradePopup& popup = *UIHandler::GetPopup<UpgradePopup>();
    ASSERT_EQ(CookingTableManager::Instance().GetRevenuePerSecond(), 0) << "no table is open yet";
    popup.Setting_ImmediatelyUpgrade();
    auto* slot = popup.gameObject().GetComponentInChildren<ImmediatelyUpgradeUI>(true);
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->gameObject().activeSelf());
    EXPECT_EQ(slot->cost, 0);
}

// While the coins are short the slot sells the next row for gems, a gem standing for a minute of the
// stage's income; without the gems its cover opens the gem offer instead.
TEST_F(StageUpgradesTest, TheInstantSlotSellsTheNextRowForGemsWhileTheCoinsAreShort)
{
    // The cheap first rows are bought with coins, up to the first that costs minutes of what the
    // first dish earns at its first level.
    StartAt(1, 5);
    ASSERT_TRUE(CookingTableManager::Instance().GetCookingTableList().at(0)->UnLock());
    size_t next = 0;
    for (; next < Upgrades().barUpdateList.size(); ++next) {
        const BarUpdateData& row = Upgrades().barUpdateList[next];
        const double minutes = row.Upgrade_Coin.convert_to<double>() /
                               CookingTableManager::Instance().GetRevenuePerSecond() / 60;
        if (minutes >= 2)
            break;
        GameManager::GetMoney(Upgrades().GetPrice(row), false);
        ASSERT_TRUE(Upgrades().Upgrade(row, 0)) << row.Idx;
    }
    ASSERT_LT(next + 1, Upgrades().barUpdateList.size()) << "no row of the stage costs minutes";
    UIHandler::HideAllPopup();
    GameManager::UseMoney(GameManager::GetMoneyAmount());
    GameManager::UseGem(GameManager::GetGemAmount(), "test");
    UpgradePopup& popup = *UIHandler::GetPopup<UpgradePopup>();
    auto* slot = popup.gameObject().GetComponentInChildren<ImmediatelyUpgradeUI>(true);
    ASSERT_NE(slot, nullptr);
    popup.Setting_ImmediatelyUpgrade();
    const BarUpdateData row = Upgrades().barUpdateList.at(next);
    const double revenue = CookingTableManager::Instance().GetRevenuePerSecond();
    ASSERT_GT(revenue, 0);
    EXPECT_EQ(slot->cost, int64_t(row.Upgrade_Coin.convert_to<double>() / revenue / 60));
    ASSERT_GE(slot->cost, 1);
    EXPECT_TRUE(slot->gameObject().activeSelf());
    EXPECT_EQ(slot->barData.Idx, row.Idx);
    ASSERT_TRUE(slot->disableButton->gameObject().activeSelf());
    slot->disableButton->onClick.Invoke();
    EXPECT_NE(UIHandler::GetPopup<GemLackPopup>(), nullptr);
    EXPECT_TRUE(UIHandler::GetPopup<GemLackPopup>()->gameObject().activeSelf());
    EXPECT_FALSE(Upgrades().IsBought(row));

    GameManager::GetGem(slot->cost, "test");
    slot->Check();
    EXPECT_FALSE(slot->disableButton->gameObject().activeSelf());
    slot->upgradeButton->onClick.Invoke();
    EXPECT_TRUE(Upgrades().IsBought(row));
    EXPECT_EQ(GameManager::GetGemAmount(), 0);
    // The slot moves on to the next unbought row.
    EXPECT_EQ(slot->barData.Idx, Upgrades().barUpdateList.at(next + 1).Idx);
}

// On an area's first stage each owned staff cat takes an add-cat row; all but the first come with a
// hidden row of their own, and a rebuild places their cats.
TEST_F(StageUpgradesTest, StaffCatsTakeAddCatRowsOnAnAreasFirstStage)
{
    StartAt(2, 1, [](SaveData& save) {
        save.catSaveData.staffList.clear();
        save.catSaveData.staffIdxList.clear();
        for (int32_t index : {2, 3, 4}) {
            save.catSaveData.staffList.push_back(
                {StaffData::StaffType::Sorting, StaffData::StaffType::None, index});
            save.catSaveData.staffIdxList.push_back(index);
        }
    });
    const auto& list = Upgrades().barUpdateList;
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[list.size() - 1].Idx, -1);
    EXPECT_EQ(list[list.size() - 2].Idx, -1);
    EXPECT_EQ(UIHandler::GetPopup<UpgradePopup>()->currentStageUINumber, int(list.size()) - 2);
    // Each made from the entry before it: one floor cat, its order next, at a price never paid.
    const BarUpdateData& lastOfTable = list[list.size() - 3];
    for (size_t i = list.size() - 2; i < list.size(); ++i) {
        EXPECT_EQ(list[i].Order, list[i - 1].Order + 1);
        EXPECT_EQ(std::tuple(list[i].Area, list[i].Stage, list[i].Type, list[i].Value1, list[i].Value2),
                  std::tuple(2, 1, int(PantrelType::Add_Staff), 0, 1));
        EXPECT_EQ(list[i].Upgrade_Coin, BigInt(99'999'999'999LL));
        EXPECT_EQ(list[i].Title, lastOfTable.Title);
    }
    // The three staff cats take the first three one-cat floor rows, in list order.
    const std::vector<bool>& flags = Save().gameSaveData.myPantrelCompleteList;
    std::vector<bool> expected(list.size(), false);
    for (size_t i = 0, left = 3; i < list.size() && left > 0; ++i)
        if (list[i].Type == int(PantrelType::Add_Staff) && list[i].Value2 == 1) {
            expected[i] = true;
            --left;
        }
    EXPECT_EQ(flags, expected);
    for (const StaffData& staff : Save().catSaveData.staffList)
        EXPECT_EQ(staff.enterType, StaffData::StaffType::PartTime);
    EXPECT_EQ(Upgrades().replayedCount, 3);
    // The replay brought each of them to the floor.
    const auto onTheFloor = [](const Ref<Cat>& c) {
        return c && dynamic_cast<const StaffCat*>(c.get()) && c->areaType == StageAreaType::PartTimeArea;
    };
    const auto staffOnTheFloor = std::ranges::count_if(CatManager::Instance().catTotalList, onTheFloor);
    EXPECT_EQ(staffOnTheFloor, 3);
}

// A staff cat joining mid-stage takes the next add-cat row of the master cat's kind; other kinds do
// not count as rows it could take.
TEST_F(StageUpgradesTest, AJoiningStaffCatTakesTheNextAddCatRowOfItsKind)
{
    StartAt(1, 1);
    const auto& list = Upgrades().barUpdateList;
    const std::vector<bool>& flags = Save().gameSaveData.myPantrelCompleteList;
    const auto next = [&] {
        for (size_t i = 0; i < list.size(); ++i)
            if (!flags[i] && list[i].Type == int(PantrelType::Add_Staff))
                return int(i);
        return -1;
    };
    for (int left = Count(PantrelType::Add_Staff); left > 0; --left) {
        EXPECT_TRUE(Upgrades().RemainUpgrade());
        const int taken = next();
        Upgrades().DisableUpgrade(int(PantrelType::Add_Staff));
        EXPECT_TRUE(flags[size_t(taken)]);
        EXPECT_EQ(std::ranges::count(flags, true), Count(PantrelType::Add_Staff) - left + 1);
    }
    EXPECT_FALSE(Upgrades().RemainUpgrade()) << "only rows of other kinds are left";
    EXPECT_TRUE(std::ranges::count(flags, false) > 0);
}

// Once the gem shop is open, each upgrade bought in the popup drops ten gems into the piggy bank.
TEST_F(StageUpgradesTest, APurchaseFillsThePiggyBankOnceTheGemShopIsOpen)
{
    StartAt(1, 2);
    UpgradePopup& popup = *UIHandler::GetPopup<UpgradePopup>();
    const int32_t& piggy = Save().bmSaveData.piggyBank.gem;
    const int32_t start = piggy;
    const auto buy = [&](size_t row) {
        GameManager::GetMoney(Upgrades().GetPrice(popup.upgradeUiList.at(row)->pantrel), false);
        popup.upgradeUiList.at(row)->UpgradeButton->onClick.Invoke();
        Run(1);
    };
    buy(0);
    EXPECT_EQ(piggy, start);
    TutorialManager::Instance().OpenContentsBtn(ContentsIDGroup::AddGemShopBtn);
    buy(1);
    EXPECT_EQ(piggy, start + 10);
}

// The bottom bar offers the first row the coins pay for on the first two stages (never the tutorial's
// first row), and its button buys that row.
TEST_F(StageUpgradesTest, TheBottomBarBuysTheFirstAffordableRowOnTheFirstStagesOnly)
{
    StartAt(1, 1);
    InGamePanel& panel = *UIHandler::GetPanel<InGamePanel>();
    GameObject& bar = *panel.gameObject().FindDeep("upgradeBoxRt");
    const auto& list = Upgrades().barUpdateList;
    GameManager::GetMoney(Upgrades().GetPrice(list[0]), false);
    EXPECT_FALSE(bar.activeSelf()) << "the first row is the tutorial's";
    ASSERT_TRUE(Upgrades().Upgrade(list[0], 0));
    GameManager::UseMoney(GameManager::GetMoneyAmount());
    EXPECT_FALSE(bar.activeSelf()) << "nothing is affordable";
    GameManager::GetMoney(Upgrades().GetPrice(list[1]), false);
    ASSERT_TRUE(bar.activeSelf());
    Button* buy = bar.GetComponentInChildren<UpgradeUI>()->UpgradeButton;
    buy->onClick.Invoke();
    EXPECT_TRUE(Upgrades().IsBought(list[1]));
    EXPECT_EQ(GameManager::GetMoneyAmount(), 0);
    EXPECT_FALSE(bar.activeSelf());

    StartAt(1, 3);
    GameManager::GetMoney(Upgrades().GetPrice(Upgrades().barUpdateList[1]) * 10, false);
    EXPECT_FALSE(UIHandler::GetPanel<InGamePanel>()->gameObject().FindDeep("upgradeBoxRt")->activeSelf());
}

// The guests of a row with dining tables come when its box is opened; those of a row without, at once.
TEST_F(StageUpgradesTest, NewTablesBringTheirGuestsWhenTheirBoxOpens)
{
    StartAt(1, 1);
    const auto& list = Upgrades().barUpdateList;
    const auto row = [&](bool tables) {
        return *std::ranges::find_if(list, [tables](const BarUpdateData& r) {
            return r.Type == int(PantrelType::Guest) && (r.Value1 != 0) == tables;
        });
    };
    int& guests = GuestManager::Instance().totalGuestCount;
    const int start = guests;
    const BarUpdateData plain = row(false), withTables = row(true);
    GameManager::GetMoney(Upgrades().GetPrice(plain) + Upgrades().GetPrice(withTables), false);
    ASSERT_TRUE(Upgrades().Upgrade(plain, 0));
    EXPECT_EQ(guests, start + plain.Value2);
    ASSERT_TRUE(Upgrades().Upgrade(withTables, 0));
    EXPECT_EQ(guests, start + plain.Value2);
    ASSERT_EQ(GuestTableManager::Instance().tableBoxList.size(), 1u);
    OpenBoxes();
    EXPECT_EQ(guests, start + plain.Value2 + withTables.Value2);
}

// A row that opens a feature opens it when bought, once: building the stage again does not.
TEST_F(StageUpgradesTest, AFeatureOpensWhenItsRowIsBoughtAndNotAgainOnARestart)
{
    StartAt(1, 2);
    const std::vector<int16_t>& opened = Save().tutorialSaveData.contentsIdList;
    const int invite = Global::GetDefineIntValue("FRIEND_INVITE_OPEN");
    const int review = Global::GetDefineIntValue("REVIEW_POPUP_OPEN");
    EXPECT_EQ(std::ranges::count(opened, ContentsIDGroup::Invite), 0);
    for (const BarUpdateData& row : std::vector(Upgrades().barUpdateList)) {
        if (row.Idx > std::max(invite, review))
            break;
        GameManager::GetMoney(Upgrades().GetPrice(row), false);
        ASSERT_TRUE(Upgrades().Upgrade(row, 0));
        if (row.Idx == review) {
            auto* popup = UIHandler::GetPopup<ReviewPopup>();
            ASSERT_NE(popup, nullptr);
            EXPECT_TRUE(popup->gameObject().activeSelf());
        }
    }
    EXPECT_EQ(std::ranges::count(opened, ContentsIDGroup::Invite), 1);
    Restart();
    EXPECT_EQ(std::ranges::count(Save().tutorialSaveData.contentsIdList, ContentsIDGroup::Invite), 1);
    EXPECT_FALSE(UIHandler::GetPopup<ReviewPopup>()->gameObject().activeSelf());
}

// What the rows show is written in every language, and each kind has its picture.
TEST_F(StageUpgradesTest, EveryRowsTextsAndEveryKindsPictureAreThere)
{
    Start();
    const auto written = [](const std::string& key) {
        return std::ranges::any_of(Global::localData(), [&key](const LocalData& row) {
            return row.Key == key && !row.KR.empty() && !row.TH.empty() && !row.JP.empty() && !row.US.empty()
                && !row.TW.empty() && !row.DE.empty() && !row.IN.empty() && !row.PT.empty();
        });
    };
    ASSERT_FALSE(Upgrades().pantrelData.empty());
    for (const BarUpdateData& row : Upgrades().pantrelData)
        EXPECT_TRUE(written(row.Title)) << row.Idx;
    for (int kind = 1; kind <= 9; ++kind) {
        const BarUpgradeTypeData* type = Upgrades().GetTypeData(kind);
        ASSERT_NE(type, nullptr) << kind;
        EXPECT_TRUE(written(type->Desc)) << kind;
        const std::string picture = std::string(UpgradeManager::pantrelImageFolder) + type->Icon;
        EXPECT_TRUE(Resources::HasSprite(picture)) << kind;
    }
    for (const char* key : {"pantrel_upgrade_3", "instantly_upgrade_1"})
        EXPECT_TRUE(written(key)) << key;
}

// Each kind says what it does before it does it (the add-cat and car kinds say nothing). A kind the
// game does not know logs an error and has no effect, but its purchase is still flagged, paid,
// reported and counted for the weekend challenge.
TEST_F(StageUpgradesTest, APurchaseSaysItsKindAndIsPaidReportedAndCountedEvenOfAnUnknownKind)
{
    constexpr double kFriday = kTuesday + 3 * 86400;
    StartAt(1, 4, {}, kFriday);
    Global::OverrideProjectSetting("isEventLogEnabled", true);
    ChallengeSaveData& challenge = Save().challengeSaveData;
    challenge.idList = {int32_t(eChallengeType::Pantrel)};
    challenge.valueList = {0};
    ASSERT_TRUE(EventManager::challengeEvent);
    ASSERT_TRUE(EventManager::challengeEvent->IsOpen()) << "a weekend, past the challenge's stage";
    Log::SetLevel(Log::Level::Debug);
    struct Case {
        int kind, value1, value2;
        const char* line;  // null: none of the kinds' lines
    };
    const Case cases[] = {
        {1, 0, 1, nullptr}, {2, 0, 1, nullptr}, {3, 0, 1, "게스트 추가"}, {4, 1, 2, "제작시간 줄이기"},
        {5, 1, 2, "판매가격 높이기"}, {6, 0, 0, "알바 이동 속도 높이기"}, {7, 0, 0, "셰프 무빙은 아직 추가 X"},
        {8, 0, 2, "현재 모든 음식 판매 수익 늘리기"}, {9, 0, 1, nullptr}, {12, 0, 5, nullptr},
    };
    const char* lines[] = {"게스트 추가", "제작시간 줄이기", "판매가격 높이기", "알바 이동 속도 높이기",
                           "셰프 무빙은 아직 추가 X", "현재 모든 음식 판매 수익 늘리기"};
    auto& list = Upgrades().barUpdateList;
    ASSERT_GE(list.size(), std::size(cases));
    LogSince();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.kind);
        list[i].Type = c.kind;
        list[i].Value1 = c.value1;
        list[i].Value2 = c.value2;
        const StageState before = Snapshot();
        GameManager::UseMoney(GameManager::GetMoneyAmount());
        GameManager::GetMoney(Upgrades().GetPrice(list[i]) + 7, false);
        Log::ClearErrors();
        ASSERT_TRUE(Upgrades().Upgrade(list[i], 0));
        const std::string said = LogSince();
        for (const char* line : lines)
            EXPECT_EQ(said.find(line) != std::string::npos, c.line != nullptr && std::string(c.line) == line)
                << line;
        EXPECT_TRUE(Save().gameSaveData.myPantrelCompleteList[i]);
        EXPECT_EQ(GameManager::GetMoneyAmount(), 7);
        EXPECT_EQ(challenge.valueList[0], int32_t(i) + 1);
        const std::vector<nlohmann::json> events = Events("PantrelUpgrade");
        ASSERT_EQ(events.size(), i + 1);
        EXPECT_EQ(events.back().value("Pantrel_Stage", ""), "1");
        EXPECT_EQ(events.back().value("Pantrel_Level", ""), "4");
        EXPECT_EQ(events.back().value("Pantrel_ID", ""), std::to_string(list[i].Order));
        if (c.kind == 12) {
            ASSERT_EQ(Log::Errors().size(), 1u);
            EXPECT_NE(Log::Errors().front().find("일치하는 판트렐 타입이 없음."), std::string::npos);
            StageState expected = before;
            expected.flags[i] = true;
            EXPECT_EQ(Snapshot(), expected) << "an unknown kind has no effect";
        } else {
            EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
        }
    }
    Log::SetLevel(Log::Level::Info);
}

// The costumes' discount lowers what a row costs, what the can-upgrade mark counts on and what the
// coins pay; the mark lights for any row the coins pay for, not only the first one left.
TEST_F(StageUpgradesTest, TheDiscountedPriceIsPaidAndAnyAffordableRowLightsTheMark)
{
    StartAt(1, 1);
    GameObject& mark = *UIHandler::GetPanel<InGamePanel>()->gameObject().FindDeep("canUpgradeIcon");
    auto& list = Upgrades().barUpdateList;
    list[0].Upgrade_Coin = BigInt(1'000'000'000);
    list[1].Upgrade_Coin = 81;
    CostumeManager::Instance().PantrelDiscount_Costume(0.25f);
    ASSERT_EQ(Upgrades().GetPrice(list[1]), 60) << "81 x 0.75, cut to a whole coin";
    GameManager::UseMoney(GameManager::GetMoneyAmount());
    EXPECT_FALSE(mark.activeSelf());
    GameManager::GetMoney(59, false);
    EXPECT_FALSE(mark.activeSelf());
    GameManager::GetMoney(1, false);
    EXPECT_TRUE(mark.activeSelf()) << "the second row is affordable at its discounted price";
    ASSERT_TRUE(Upgrades().Upgrade(list[1], 0));
    EXPECT_EQ(GameManager::GetMoneyAmount(), 0);
    EXPECT_FALSE(mark.activeSelf());
}

// Two walking upgrades of the floor make each floor cat walk 0.6 faster; the kitchen's stay as they are.
TEST_F(StageUpgradesTest, TwoSpeedUpgradesOfAnAreaAddUpForItsCatsOnly)
{
    StartAt(1, 3);
    auto& list = Upgrades().barUpdateList;
    for (size_t i : {0u, 1u})
        list[i].Type = int(PantrelType::StaffMoving);
    const auto speeds = [] {
        std::vector<std::pair<StageAreaType, float>> all;
        for (const Ref<Cat>& cat : CatManager::Instance().catTotalList)
            if (cat)
                all.emplace_back(cat->areaType, cat->moveSpeed);
        return all;
    };
    const auto before = speeds();
    const auto in = [](StageAreaType area) { return [area](const auto& c) { return c.first == area; }; };
    ASSERT_TRUE(std::ranges::any_of(before, in(StageAreaType::PartTimeArea)));
    ASSERT_TRUE(std::ranges::any_of(before, in(StageAreaType::ChefArea)));
    for (size_t i : {0u, 1u}) {
        GameManager::GetMoney(Upgrades().GetPrice(list[i]), false);
        ASSERT_TRUE(Upgrades().Upgrade(list[i], 0));
    }
    const auto after = speeds();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_FLOAT_EQ(after[i].second - before[i].second,
                        after[i].first == StageAreaType::PartTimeArea ? 0.6f : 0.f) << i;
}

// A staff cat that joins mid-stage takes a whole add-cat row: the rest of its cats come in boxes.
TEST_F(StageUpgradesTest, AJoiningStaffCatLeavesTheRestOfItsRowsCatsInBoxes)
{
    StartAt(1, 1);
    auto& list = Upgrades().barUpdateList;
    ASSERT_EQ(list[0].Type, int(PantrelType::Add_Staff));
    list[0].Value2 = 3;
    const size_t boxes = CatManager::Instance().catBoxList.size();
    Upgrades().DisableUpgrade(int(PantrelType::Add_Staff));
    EXPECT_TRUE(Save().gameSaveData.myPantrelCompleteList[0]);
    EXPECT_EQ(CatManager::Instance().catBoxList.size(), boxes + 2);
    EXPECT_EQ(std::ranges::count(Save().gameSaveData.myPantrelCompleteList, true), 1);
}

// The row that gives the first staff cat grants it once: the cat joins the stage through an add-cat
// row of the master cat's kind, and neither a restart nor a cat owned already brings another.
TEST_F(StageUpgradesTest, TheFirstStaffRowGrantsStaffCatTwoOnce)
{
    Start();
    const int row = Global::GetDefineIntValue("FIRST_STAFF_OPEN");
    const auto found = std::ranges::find(Upgrades().pantrelData, row, &BarUpdateData::Idx);
    ASSERT_NE(found, Upgrades().pantrelData.end());
    const BarUpdateData stageOf = *found;  // the tables are read again at each start
    const auto owned = [] { return Save().catSaveData.staffIdxList; };
    const auto staffCats = [] {
        return std::ranges::count_if(CatManager::Instance().catTotalList, [](const Ref<Cat>& cat) {
            return cat && dynamic_cast<const StaffCat*>(cat.get()) != nullptr;
        });
    };
    for (const bool ownedAlready : {false, true}) {
        SCOPED_TRACE(ownedAlready);
        StartAt(stageOf.Area, stageOf.Stage, [ownedAlready](SaveData& save) {
            save.catSaveData.staffList.clear();
            save.catSaveData.staffIdxList.clear();
            if (ownedAlready) {
                save.catSaveData.staffList.push_back(
                    {StaffData::StaffType::Sorting, StaffData::StaffType::None, 2});
                save.catSaveData.staffIdxList.push_back(2);
            }
        });
        const int userType = StageManager::Instance().currentStageData.User_Type;
        int bought = int(std::ranges::count(Save().gameSaveData.myPantrelCompleteList, true));
        for (const BarUpdateData& r : std::vector(Upgrades().barUpdateList)) {
            if (Upgrades().IsBought(r))
                continue;
            GameManager::GetMoney(Upgrades().GetPrice(r), false);
            ASSERT_TRUE(Upgrades().Upgrade(r, 0));
            ++bought;
            if (r.Idx == row)
                break;
        }
        Run(1);
        EXPECT_EQ(owned(), std::vector<int32_t>{2});
        if (!ownedAlready) {
            EXPECT_EQ(staffCats(), 1);
            EXPECT_EQ(Save().catSaveData.staffList.at(0).enterType, StaffData::StaffType(userType + 1));
            EXPECT_EQ(std::ranges::count(Save().gameSaveData.myPantrelCompleteList, true), bought + 1)
                << "the joining cat took a row";
        }
        Restart();
        EXPECT_EQ(owned(), std::vector<int32_t>{2});
        EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    }
}

}  // namespace
}  // namespace tov
