/*
 * Checks how a save record starts out, stamps its times and survives a trip through JSON text. The
 * clock put into Platform stands still unless a test moves it, so dates and save-time strings can
 * be compared exactly. New records take their start times from that clock; the tests then change
 * them and compare single members or the whole compact text.
 */
#include <regex>
#include <gtest/gtest.h>
#include "foundation/data/JsonRecord.h"
#include "foundation/save/SaveData.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace tov {
namespace {

// 2024-01-01 00:00:00 UTC, seen from a zone nine hours ahead.
struct FixedClock : IClock {
    double now = 1704067200.0;
    int64_t offset = 9 * 3600;
    double NowUtc() const override { return now; }
    int64_t UtcOffsetAt(double) const override { return offset; }
};

// Platform is handed the address of this fixture's own clock, so it is set before a test body
// builds any record and cleared before the clock goes away.
class SaveDataTest : public testing::Test {
protected:
    void SetUp() override { Platform::Get().clock = &clock; }
    void TearDown() override { Platform::Get().clock = nullptr; }
    FixedClock clock;
};

TEST_F(SaveDataTest, AFreshRecordIsAFirstStart)
{
    const SaveData save;
    const UserSaveData& user = save.userSaveData;
    // The fixed 4 and the [89ab] are the version and variant digits of a random UUID.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(user.UUID, guid)) << user.UUID;
    // A second record must draw a different id.
    EXPECT_NE(user.UUID, UserSaveData().UUID);
    EXPECT_EQ(user.UID(), user.UUID);
    EXPECT_EQ(user.Language, -1);
    EXPECT_EQ(user.Gem, 0);
    EXPECT_TRUE(user.musicData.BGM && user.musicData.SFX && user.settingData.Vibration);
    EXPECT_FALSE(user.settingData.LowQuality);
    EXPECT_EQ(user.accessData.dailyAppNoticeCount, 0);
    EXPECT_EQ(user.accessData.EnterTime, "-8584975396854775808");
    EXPECT_EQ(user.accessData.QuitTime, user.accessData.EnterTime);
    EXPECT_EQ(user.accessData.day, 1);
    EXPECT_EQ(user.accessData.month, 1);
    EXPECT_EQ(user.accessData.year, 2024);
    EXPECT_EQ(save.gameSaveData.Area, 1);
    EXPECT_EQ(save.gameSaveData.Stage, 1);
    EXPECT_EQ(save.gameSaveData.myMoney, "-1");
}

TEST_F(SaveDataTest, StampingADepartureUsesTheLocalDate)
{
    GameAccessData access;
    clock.now += 15 * 3600;  // 15:00 UTC is already the next day nine hours ahead
    access.Save();
    EXPECT_EQ(access.day, 2);
    // The 54000 seconds raise the number by 540000000000, ten million for each second. Only
    // QuitTime moves; EnterTime keeps the moment the record was built.
    EXPECT_EQ(access.QuitTime, "-8584974856854775808");
    EXPECT_EQ(access.EnterTime, "-8584975396854775808");
}

TEST_F(SaveDataTest, ClearingAStageKeepsThePosition)
{
    GameSaveData game;
    game.Area = 2;
    game.Stage = 6;
    game.myCraftingLevelList = {3, 4};
    game.myPantrelCompleteList = {true};
    game.myMoney = "900";
    game.currentPlayCount = 5;
    game.isGetReward = true;
    game.Clear();
    EXPECT_EQ(JsonRecord::ToText(game, false),
              R"({"Area":2,"Stage":6,"myCraftingLevelList":[],"myPantrelCompleteList":[],"myMoney":"-1",)"
              R"("currentPlayCount":0,"isGetReward":false})");
}

TEST_F(SaveDataTest, CompactAndPrettyTextsReadBackToTheSameRecord)
{
    SaveData save;
    // Too large for 32 bits, so a narrowed value would show in the texts compared below.
    save.userSaveData.Gem = 1234567890123;
    save.userSaveData.musicData.SFX = false;
    save.gameSaveData.myCraftingLevelList = {1, 2, 3};
    const std::string compact = JsonRecord::ToText(save, false);
    EXPECT_EQ(compact.find("{\"userSaveData\":{\"UUID\":"), 0u);
    const auto fromPretty = JsonRecord::FromText<SaveData>(JsonRecord::ToText(save, true), "save");
    const auto fromCompact = JsonRecord::FromText<SaveData>(compact, "save");
    // Both results are dereferenced next, so a failed read has to stop the test here.
    ASSERT_TRUE(fromPretty && fromCompact);
    EXPECT_EQ(JsonRecord::ToText(*fromPretty, false), compact);
    EXPECT_EQ(JsonRecord::ToText(*fromCompact, false), compact);
}

}  // namespace
}  // namespace tov
