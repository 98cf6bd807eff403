// The shop manager's offer counters and piggy bank, the area pass's tables, the attendance board's
// questions and the weekend challenge's stored weekend.
#include <chrono>
#include <string>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include "commerce/attendance/AttendanceSaveData.h"
#include "commerce/challenge/ChallengeSaveData.h"
#include "commerce/pass/BattlePassManager.h"
#include "commerce/pass/BattlePassSaveData.h"
#include "commerce/shop/BMManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/save/DataManager.h"
#include "progression/costume/CostumeManager.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/UIPopup.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "support_game/TestTables.h"
#include "world/stage/StageManager.h"

namespace tov {
namespace {

using namespace std::chrono;

// Minimal popup for the handler's popupList. SetUp puts it on an object named PiggyBankPopup, the
// Key the piggy bank test later expects. Localize does nothing, so the popup needs no text.
struct PiggyBankPopup : UIPopup {
    void Localize() override {}
};

// Two offers of Shop_Type 1 and one gem pack of Shop_Type 2. The type matters: CheckPackage_First
// is expected to turn gem_small down as no offer.
constexpr const char* kShop = R"([
  {"Idx": 1, "Shop_Type": 1, "Product_Name": "starter_package", "Item_Ids": "1", "Item_Amounts": "300"},
  {"Idx": 2, "Shop_Type": 1, "Product_Name": "remove_ads", "Item_Ids": "31", "Item_Amounts": "1"},
  {"Idx": 3, "Shop_Type": 2, "Product_Name": "gem_small", "Item_Ids": "1", "Item_Amounts": "100"}])";
// The ranges join without a gap, and the top level is the single amount 150. An amount of 151
// therefore lies in no row.
constexpr const char* kPiggyBank = R"([
  {"Level": 1, "Min_Gem": 0, "Max_Gem": 99, "Desc": "piggy_desc_1"},
  {"Level": 2, "Min_Gem": 100, "Max_Gem": 149, "Desc": "piggy_desc_2"},
  {"Level": 3, "Min_Gem": 150, "Max_Gem": 150, "Desc": "piggy_desc_3"}])";

class ShopOffersTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The save data is shared by the whole process, so each test starts from a fresh one. This
        // comes before Init, which also works on the stored piggy bank amount.
        DataManager::GetSaveData() = SaveData{};
        tables.Set("Shop", kShop);
        tables.Set("PiggyBank", kPiggyBank);
        GameObject& canvas = tables.scene.Create("Canvas", nullptr, true);
        tables.scene.BeginBuild(canvas);
        handler = &canvas.AddComponent<UIHandler>();
        GameObject& popup = tables.scene.Create("PiggyBankPopup", &canvas, true);
        handler->popupList.push_back(&popup.AddComponent<PiggyBankPopup>());
        tables.scene.EndBuild(canvas);
        // Runs after the popup is in popupList, so that the handler can index it.
        handler->UIDicSetting();
        // A fatal failure in SetUp keeps the test body from running, so no test works with tables
        // that failed to load.
        ASSERT_TRUE(tables.Run(shop.Init()));
    }
    // Returns a reference into the save, so tests can write state directly. Its three lists run in
    // parallel: position i of ids, buycounts and autoShowCounts describes one package.
    ShopPackageSaveData& packages() { return DataManager::GetSaveData().bmSaveData.shop.packageData; }
    int32_t& piggy() { return DataManager::GetSaveData().bmSaveData.piggyBank.gem; }

    TestTables tables;
    UIHandler* handler = nullptr;
    BMManager& shop = BMManager::Instance();
};

TEST_F(ShopOffersTest, AnOfferButtonShowsOnceOfferedOrAskedForAndNeverOnceBought)
{
    struct Case {
        int bought, offered;
        bool condition, shown;
    };
    // With nothing bought, either an earlier offer or the caller's condition shows the button. A
    // purchase outweighs both: {1, 1, true} was offered and asked for, yet stays hidden.
    for (const Case c : {Case{0, 0, false, false}, Case{0, 0, true, true}, Case{0, 1, false, true},
                         Case{1, 1, true, false}, Case{2, 0, true, false}}) {
        packages() = {{"remove_ads"}, {c.bought}, {c.offered}};
        EXPECT_EQ(shop.OnlyCheckPackage_IconShow("remove_ads", c.condition), c.shown)
            << c.bought << " " << c.offered << " " << c.condition;
    }
}

TEST_F(ShopOffersTest, AskingAboutAnUnsavedNameSavesItWithNothingCounted)
{
    // Even a question answered with false adds the name to the save, with a zero in both count
    // lists.
    EXPECT_FALSE(shop.OnlyCheckPackage_IconShow("starter_package", false));
    EXPECT_EQ(packages().ids, std::vector<std::string>{"starter_package"});
    EXPECT_EQ(packages().buycounts, std::vector<int32_t>{0});
    EXPECT_EQ(packages().autoShowCounts, std::vector<int32_t>{0});
    // A name not saved before is appended first and then counted, so its buy count goes straight
    // to 1 while starter_package keeps 0.
    shop.SetPackageBuyCount("remove_ads");
    EXPECT_EQ(packages().ids, (std::vector<std::string>{"starter_package", "remove_ads"}));
    EXPECT_EQ(packages().buycounts, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(packages().autoShowCounts, (std::vector<int32_t>{0, 0}));
    // Lists of a stored file that fell out of step are made whole, not read past their end.
    packages() = {{"starter_package", "remove_ads"}, {1}, {}};
    // remove_ads sits at position 1, but buycounts holds one entry and autoShowCounts none. The
    // missing counts read as 0, and the stored 1 of starter_package survives.
    EXPECT_EQ(shop.GetPackageAutoShowCount("remove_ads"), 0);
    EXPECT_EQ(shop.GetPackageBuyCount("remove_ads"), 0);
    EXPECT_EQ(shop.GetPackageBuyCount("starter_package"), 1);
}

// The package panel holds no offer page yet, so no offer is made and nothing is counted; the
// callers then go on to their next offer.
TEST_F(ShopOffersTest, AnOfferWithoutAPageIsNotMadeAndCountsNothing)
{
    packages() = {{"starter_package", "remove_ads"}, {0, 0}, {0, 1}};
    EXPECT_FALSE(shop.CheckPackage_First("starter_package", true));
    EXPECT_FALSE(shop.CheckPackage_AutoShow("remove_ads", true, 1));
    EXPECT_FALSE(shop.CheckPackage_First("gem_small", true)) << "a gem pack is no offer";
    // The 0 and 1 set above are unchanged. The third entry comes from asking about gem_small: the
    // name is saved even though the offer is refused.
    EXPECT_EQ(packages().autoShowCounts, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(shop.GetPackageAutoShowSessionCount("starter_package"), 0);
}

TEST_F(ShopOffersTest, ThePiggyBankFillsToItsTopLevelAndShowsItselfOnceARun)
{
    struct Level {
        int32_t gem, level;
    };
    // Both ends of the ranges are tried. Level 0 stands for a null row, which 151 gives; writing
    // the save directly gets past the limit that filling the bank keeps.
    for (const Level c : {Level{0, 1}, Level{99, 1}, Level{100, 2}, Level{150, 3}, Level{151, 0}}) {
        piggy() = c.gem;
        const PiggyBankData* row = shop.GetPiggyBankCurrentData();
        EXPECT_EQ(row ? row->Level : 0, c.level) << c.gem;
    }
    ASSERT_NE(shop.GetPiggyBankMaxData(), nullptr);
    EXPECT_EQ(shop.GetPiggyBankMaxData()->Max_Gem, 150);

    // Each call adds 10 gems. 135 becomes 145, still below the top, so no popup opens. The next
    // call would reach 155, is held at 150 and opens the popup.
    piggy() = 135;
    shop.GetPiggyBankGem();
    EXPECT_EQ(piggy(), 145);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    shop.GetPiggyBankGem();
    EXPECT_EQ(piggy(), 150) << "the full bank takes no more";
    ASSERT_NE(UIHandler::GetCurrentPopup(), nullptr);
    EXPECT_EQ(UIHandler::GetCurrentPopup()->Key(), "PiggyBankPopup");
    // Closing the popup first makes the last check meaningful: a popup found after the next call
    // could only be a newly opened one.
    UIHandler::HideAllPopup();
    shop.GetPiggyBankGem();
    EXPECT_EQ(piggy(), 150);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr) << "once a run";
}

TEST_F(ShopOffersTest, ARewardsPictureIsItsItemsIconElseItsCostumes)
{
    tables.Set("Item", R"([{"Idx": 1, "Icon": "icon_gem"}])");
    tables.Set("Costume", R"([{"Idx": 7, "Grade": 1, "Type": 1, "Icon": "hat_7"}])");
    tables.Set("CostumeGrade", R"([{"Grade": 1, "Max_Level": 10, "Buff_Level": "5"}])");
    tables.Set("CostumeLevel", "[]");
    tables.Set("BuffType", "[]");
    // The costume tables have to be set before this call, since the picture lookup falls back on
    // the costumes loaded here.
    ASSERT_TRUE(tables.Run(CostumeManager::Instance().Init()));
    // The first number is tried as an item: 1 gives icon_gem. There is no item 100, so the second
    // number is then tried as a costume: 7 gives hat_7, and 8 matches nothing and gives an empty
    // string.
    EXPECT_EQ(shop.GetItemImage({1, 50}), "ItemIconFolder/icon_gem");
    EXPECT_EQ(shop.GetItemImage({100, 7}), "ItemIconFolder/hat_7");
    EXPECT_EQ(shop.GetItemImage({100, 8}), "");
}

TEST_F(ShopOffersTest, AStoredAmountBeyondTheFullBankIsKeptToIt)
{
    piggy() = 900;
    // SetUp already ran Init on an empty bank. It has to run again here, because the limit is
    // applied to the stored amount while Init runs.
    ASSERT_TRUE(tables.Run(shop.Init()));
    EXPECT_EQ(piggy(), 150);
}

/// The UTC clock at a set moment.
struct FixedClock : IClock {
    double now = 0;
    double NowUtc() const override { return now; }
    // With no offset, local days change at midnight UTC, which the hour arithmetic in the
    // attendance cases counts on.
    int64_t UtcOffsetAt(double) const override { return 0; }
};

// A stored moment as the board keeps it: UTC ticks since 0001-01-01 with the UTC mark.
std::string Moment(sys_seconds at)
{
    // Ticks between 0001-01-01 and 1970-01-01. A tick is 100 nanoseconds, so one second after 1970
    // began is this number plus 10,000,000.
    constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
    const int64_t ticks = at.time_since_epoch().count() * 10'000'000 + unixEpochTicks;
    // Bit 62 carries the UTC mark. Ticks of present dates are near 6.4e17, well below 2^62, so the
    // bit is free and the signed number stays positive.
    return std::to_string(int64_t(uint64_t(ticks) | (uint64_t{1} << 62)));
}

class AttendanceTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Ten in the morning on 29 December: going back 1 or 2 hours stays on the same day, while
        // 11 hours lands on 28 December at 23:00.
        clock.now = double(sys_seconds(sys_days(2026y / December / 29) + 10h).time_since_epoch().count());
        Platform::Get().clock = &clock;
    }
    // The platform holds a bare pointer to this fixture's clock, so it must be cleared before the
    // fixture is destroyed.
    void TearDown() override { Platform::Get().clock = nullptr; }
    FixedClock clock;
};

TEST_F(AttendanceTest, ADayIsWaitingWhileOneOfTheCountedDaysIsUnclaimed)
{
    struct Case {
        int counted;
        std::vector<bool> claimed;
        bool waiting;
    };
    const std::vector<bool> none(7, false), all(7, true);
    std::vector<bool> firstThree = none;
    firstThree[0] = firstThree[1] = firstThree[2] = true;
    // Only the first `counted` days matter. With three claimed, a count of 3 leaves nothing
    // waiting, but 4 leaves the fourth day. A count of 9 must not read past the seven entries, and
    // -2 acts as no days.
    for (const Case& c : {Case{0, none, false}, Case{1, none, true}, Case{3, firstThree, false},
                          Case{4, firstThree, true}, Case{9, all, false}, Case{-2, none, false}}) {
        AttendanceSaveData board;
        board.attendanceCheckedCount = c.counted;
        board.giftReceiveCompletedList = c.claimed;
        EXPECT_EQ(board.CanReceiveAnyReward(), c.waiting) << c.counted;
    }
}

TEST_F(AttendanceTest, TheBoardIsOverFromTheDayAfterItsLastGift)
{
    const sys_seconds now{seconds(int64_t(clock.now))};
    struct Case {
        std::string completed;
        bool over;
    };
    // What counts is the change of date, not 24 hours: a gift taken 11 hours ago was yesterday's,
    // so the board is over. An empty or unreadable moment means the board is still running.
    for (const Case& c : {Case{"", false}, Case{Moment(now - 1h), false}, Case{Moment(now - 11h), true},
                          Case{Moment(now - days(40)), true}, Case{"yesterday", false}}) {
        AttendanceSaveData board;
        board.wholeGiftReceiveCompletedDay = c.completed;
        EXPECT_EQ(board.IsContentCompleted(), c.over) << c.completed;
    }
}

TEST_F(AttendanceTest, ADayCountsOncePerDayOfTheMonth)
{
    const sys_seconds now{seconds(int64_t(clock.now))};
    struct Case {
        int counted;
        sys_seconds last;
        int after;
    };
    // The same day of the month of an earlier month counts no day.
    const sys_seconds monthAgo = sys_days(2026y / November / 29) + 9h;
    // A board with no day counted takes its first even if it was checked this very moment. Five
    // missed days add one day, not five, because only a differing day number is looked at.
    for (const Case c : {Case{0, now, 1}, Case{2, now - 2h, 2}, Case{2, now - 11h, 3},
                         Case{2, now - days(5), 3}, Case{4, monthAgo, 4}}) {
        AttendanceSaveData board;
        board.attendanceCheckedCount = c.counted;
        board.lastAttendanceCheckedDateTime = Moment(c.last);
        board.AttendanceCheck();
        EXPECT_EQ(board.attendanceCheckedCount, c.after)
            << c.counted << " " << c.last.time_since_epoch().count();
        // The moment of the check is stored in every case, also when no day was added.
        EXPECT_EQ(board.lastAttendanceCheckedDateTime, Moment(now));
    }
}

TEST(ChallengeWeekend, ANewWeekendClearsTheLastOneAndTheFirstOneClearsNothing)
{
    ChallengeSaveData save;
    save.idList = {1, 2};
    save.stepList = {3, 2};
    save.valueList = {5, 40};
    save.challengeMoney = 70;
    const sys_days friday = 2026y / January / 9, monday = 2026y / January / 12;
    // True means that a new weekend was stored. Asking again with the same dates gives false and
    // changes nothing.
    EXPECT_TRUE(save.DayCheck(friday, monday));
    EXPECT_EQ(save.challengeMoney, 70) << "the first weekend stored keeps what the section holds";
    EXPECT_EQ(save.startDay, "01/09/2026 00:00:00");
    EXPECT_FALSE(save.DayCheck(friday, monday));
    // True once per day: the day is remembered in accessDayList, so a second visit on Friday gives
    // false and Saturday gives true again.
    EXPECT_TRUE(save.AccessCheck(friday));
    EXPECT_FALSE(save.AccessCheck(friday));
    EXPECT_TRUE(save.AccessCheck(friday + days(1)));
    EXPECT_TRUE(save.DayCheck(friday + days(7), monday + days(7)));
    EXPECT_EQ(save.challengeMoney, 0);
    // Each mission goes back to step 1 and value 0, and both lists keep one entry per id in
    // idList.
    EXPECT_EQ(save.stepList, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(save.valueList, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(save.idList, (std::vector<int32_t>{1, 2})) << "the missions stay";
    EXPECT_TRUE(save.accessDayList.empty());
    // Refused in turn: a month and day out of range, a date without its time, and a valid date
    // with extra text behind it.
    EXPECT_FALSE(ChallengeSaveData::ParseDay("13/40/2026 00:00:00"));
    EXPECT_FALSE(ChallengeSaveData::ParseDay("01/09/2026"));
    EXPECT_FALSE(ChallengeSaveData::ParseDay("01/09/2026 00:00:00" + std::string(40, ' ')));
    // A view into a longer text reads only what it shows.
    EXPECT_EQ(ChallengeSaveData::ParseDay(std::string_view("01/09/2026 00:00:00 and more").substr(0, 19)),
              sys_seconds(friday));
}

TEST(AreaPassSave, AskingAboutAnAreaMakesTheRecordsUpToItAndTheDotFollowsWhatIsReached)
{
    Scene scene;
    StageManager& stages = StageManager::Instance();
    BattlePassSaveData pass;
    // No gift is claimable, but asking about area 3 has created the records for areas 1 to 3,
    // which the steps below rely on.
    EXPECT_FALSE(pass.CanReceiveAnyGift(3, 0, true));
    EXPECT_EQ(pass.battlePassDataList.size(), 3u);

    // Being in area 2 at stage 1 means that all seven stages of area 1 and the first of area 2 are
    // reached.
    stages.currentAreaCount = 2;
    stages.currentStageCount = 1;
    EXPECT_TRUE(pass.CanReceiveAnyGift()) << "the first area's free gifts are all reached";
    pass.GetBattlePassData(1).isNormalGiftReceivedDataList.assign(7, true);
    EXPECT_TRUE(pass.CanReceiveAnyGift()) << "the current area's first stage";
    // Now every reached free gift is claimed. Area 1 still has unclaimed paid gifts, but they do
    // not count until isPassPurchased is set.
    pass.GetBattlePassData(2).isNormalGiftReceivedDataList[0] = true;
    EXPECT_FALSE(pass.CanReceiveAnyGift()) << "the paid track counts only with its pass";
    pass.GetBattlePassData(1).isPassPurchased = true;
    EXPECT_TRUE(pass.CanReceiveAnyGift());
    pass.GetBattlePassData(1).isPassGiftReceivedDataList.assign(7, true);
    EXPECT_FALSE(pass.CanReceiveAnyGift());
    stages.currentStageCount = 2;
    EXPECT_TRUE(pass.CanReceiveAnyGift()) << "a new stage reached";
}

class AreaPassTablesTest : public testing::Test {
protected:
    // Old errors are cleared first, so that Log::Errors() afterwards holds what this Init
    // reported.
    void Load(const std::string& rewards, const std::string& bonus)
    {
        Log::ClearErrors();
        tables.Set("AreaPassReward", rewards);
        tables.Set("AreaPassBonusReward", bonus);
        pass.Init();
    }
    // Builds `count` rows for stages 1 upwards, joined by commas without the array brackets. The
    // free count is the stage and the paid count ten times that, so a value tells which row was
    // found: stage 7 gives 7 and 70. Doubled braces are fmt's way to print one.
    static std::string Rows(int area, int count)
    {
        std::string rows;
        for (int stage = 1; stage <= count; ++stage)
            rows += (rows.empty() ? "" : ",")
                + fmt::format(R"({{"Area": {}, "Stage": {}, "Free_Item_Idx": 1, "Free_Item_Count": {},
                                   "Pay_Item_Idx": 1, "Pay_Item_Count": {}}})",
                              area, stage, stage, 10 * stage);
        return rows;
    }
    static bool Named(std::string_view part)
    {
        for (const std::string& e : Log::Errors())
            if (e.find(part) != std::string::npos)
                return true;
        return false;
    }
    TestTables tables;
    BattlePassManager& pass = BattlePassManager::Instance();
};

TEST_F(AreaPassTablesTest, RowsAreFoundByAreaAndPosition)
{
    // Area 2 comes first in the table, so a lookup that relied on the order of areas would return
    // the wrong rows.
    Load("[" + Rows(2, 7) + "," + Rows(1, 7) + "]",
         R"([{"Area": 1, "Bonus_Item_Count": 50}, {"Area": 2, "Bonus_Item_Count": 80}])");
    // front() is only evaluated when the expectation fails, which is when the list has an entry.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
    ASSERT_NE(pass.GetPassRewardData(1, 0), nullptr);
    EXPECT_EQ(pass.GetPassRewardData(1, 0)->Free_Item_Count, 1);
    // Positions count from 0, so index 6 is stage 7 and pays 70.
    EXPECT_EQ(pass.GetPassRewardData(2, 6)->Pay_Item_Count, 70);
    EXPECT_EQ(pass.GetPassBonusRewardData(2)->Bonus_Item_Count, 80);
    // One past the last stage, one before the first, and an area without rows all give null.
    for (const auto [area, index] : {std::pair{1, 7}, std::pair{1, -1}, std::pair{3, 0}})
        EXPECT_EQ(pass.GetPassRewardData(area, index), nullptr) << area << " " << index;
    EXPECT_EQ(pass.GetPassBonusRewardData(3), nullptr);
}

TEST_F(AreaPassTablesTest, ABrokenTableIsNamedAndLeavesNoRows)
{
    // The reward text breaks off inside its first object. That table ends up empty, while the
    // bonus table beside it still loads.
    Load(R"({"Area": 1)", R"([{"Area": 1, "Bonus_Item_Count": 50}])");
    EXPECT_TRUE(Named("AreaPassReward"));
    EXPECT_EQ(pass.GetPassRewardData(1, 0), nullptr);
    EXPECT_NE(pass.GetPassBonusRewardData(1), nullptr);

    // Six rows are reported as a wrong number but kept, so index 5 can still be read. The area's
    // missing bonus row is reported separately.
    Load("[" + Rows(1, 6) + "]", "[]");
    EXPECT_TRUE(Named("6 rows for area 1"));
    EXPECT_TRUE(Named("AreaPassBonusReward has no row for area 1"));
    EXPECT_NE(pass.GetPassRewardData(1, 5), nullptr);
}

}  // namespace
}  // namespace tov
