/*
 * Runs DataManager against real files in a temporary folder and checks what it loads, mends, sets
 * aside, writes and tells the player. The fixture puts a file layer that can fail and a movable
 * clock into Platform. Run does a bare load of the save, while RunToTitle goes through the whole
 * data chain, which the tests on leaving the game need. Text, Put and Saved reach the folder
 * directly, so the file layer's counters do not see them. Play moves the clock, Time and the scene
 * together, which drives the periodic write.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <nlohmann/json.hpp>
#include "desktop/DesktopServices.h"
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/save/DataManager.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Notifications.h"
#include "foundation/data/Global.h"
#include "platform/Platform.h"
#include "services/invite/InviteServerManager.h"
#include "services/notification/AppNotification.h"

namespace tov {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// 2024-01-01 00:00:00 UTC, which is 09:00 in a zone nine hours ahead.
constexpr double kStart = 1704067200.0;
constexpr int64_t kOffset = 9 * 3600;
// The save-time string of kStart.
constexpr const char* kStartSaveTime = "-8584975396854775808";
// One half is exact in binary, so adding frames up gives no rounding error and a period ends on
// the expected frame.
constexpr float kFrame = 0.5f;

// Tests set or add to `now` directly to let time pass without a frame; Play moves it along with
// the scene.
struct MovableClock : IClock {
    double now = kStart;
    double NowUtc() const override { return now; }
    int64_t UtcOffsetAt(double) const override { return kOffset; }
};

/// The desktop's files in a real folder, with writes that can be made to fail as a full disk would.
struct FlakyFiles : IFiles {
    std::unique_ptr<IFiles> real;
    // Affects WriteAtomic alone: reads, renames and removals still reach the disk while it is set.
    bool failWrites = false;
    int saveWrites = 0;  ///< attempts to write the save file itself
    mutable int saveReads = 0;  ///< reads of the save file's whole text

    std::string Root() const override { return real->Root(); }
    bool Exists(const std::string& p) const override { return real->Exists(p); }
    std::optional<std::string> Read(const std::string& p) const override
    {
        // The comparison adds 1 for the save file and 0 for any other path, so reads of the backup
        // are not counted.
        saveReads += p == DataManager::savePath;
        return real->Read(p);
    }
    std::optional<uint64_t> Size(const std::string& p) const override { return real->Size(p); }
    size_t SweepUnfinishedWrites() override { return real->SweepUnfinishedWrites(); }
    bool WriteAtomic(const std::string& p, const std::string& content) override
    {
        // Counted before the outcome is known, so a refused write is an attempt too. Tests can
        // therefore tell "tried and failed" from "not tried".
        saveWrites += p == DataManager::savePath;
        // With failWrites set the real layer is not called at all, which leaves the old file on
        // the disk exactly as it was.
        return !failWrites && real->WriteAtomic(p, content);
    }
    bool Rename(const std::string& from, const std::string& to) override { return real->Rename(from, to); }
    bool Remove(const std::string& p) override { return real->Remove(p); }
    bool CreateDirectory(const std::string& p) override { return real->CreateDirectory(p); }
};

/// The reminders waiting on the device, and how often they were all taken back.
struct RecordingNotifications : INotifications {
    std::vector<LocalNotification> pending;
    int cancels = 0;
    void Schedule(const LocalNotification& n) override { pending.push_back(n); }
    void CancelAll() override
    {
        pending.clear();
        ++cancels;
    }
};

// Files on disk outlive a Run, so calling Run again in one test acts as a restart of the game on
// the same folder. SetUp and TearDown may also be called from within a test, to begin again with
// an empty folder.
class SaveFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side apart, and the counter keeps
        // set-ups within one process apart, including those made in the middle of a test.
        static int folders = 0;
        dir = fs::temp_directory_path() / fmt::format("tov-save-{}-{}", ::getpid(), ++folders);
        // An earlier process with the same id may have left a folder of this name behind.
        fs::remove_all(dir);
        files.real = desktop::CreateFiles(dir.string());
        // These members are reset by hand because SetUp can run several times on one fixture, when
        // their initialisers no longer apply.
        files.failWrites = false;
        files.saveWrites = 0;
        files.saveReads = 0;
        clock.now = kStart;
        Platform::Get().files = &files;
        Platform::Get().clock = &clock;
        // Time and the error log are shared by the whole process, so what an earlier test left in
        // them is dropped here.
        Time::Reset();
        Log::ClearErrors();
    }
    void TearDown() override
    {
        // The scene goes while Platform still points at the files and the clock, so anything its
        // objects do on destruction finds them in place. Only then is Platform emptied and the
        // folder removed.
        scene.reset();
        // A default Platform also undoes what single tests add, such as `notifications` and
        // `pausesAtStart`.
        Platform::Get() = Platform{};
        fs::remove_all(dir);
    }

    /// A new run of the game that reads the save file, as the game scene's first steps do.
    /// A fresh game that writes its save at stage 2 and again at stage 3, so that the backup holds
    /// stage 2: the player's id.
    std::string SaveStageTwoThenThree()
    {
        // A full restart of the fixture gives a new empty folder and puts the clock back to
        // kStart, so cases in a loop do not see each other's files and get the same times in file
        // names.
        TearDown();
        SetUp();
        DataManager& first = Run();
        // The load in Run has already written stage 1. The first JsonSave writes stage 2, and the
        // second moves that text to the backup as it writes stage 3. One save fewer would leave
        // stage 1 in the backup.
        first.GetSaveData().gameSaveData.Stage = 2;
        EXPECT_TRUE(first.JsonSave());
        first.GetSaveData().gameSaveData.Stage = 3;
        EXPECT_TRUE(first.JsonSave());
        return first.GetSaveData().userSaveData.UUID;
    }

    // Drops the old scene before making the new one, then loads the save without the data chain.
    // The files stay as the last run left them. Take references to the manager or its data anew
    // after each call.
    DataManager& Run()
    {
        scene.reset();
        scene = std::make_unique<Scene>();
        DataManager& data = DataManager::Instance();
        data.LoadSaveFile();
        return data;
    }
    /// A new run through the whole data chain, so that leaving the game may stamp its moment.
    DataManager& RunToTitle()
    {
        // The data chain reads real assets, whose folder comes from the environment; without it
        // the expectation fails. EXPECT is used since ASSERT cannot return from a function that
        // has a result.
        const char* assets = std::getenv("TOVALINE_ASSETS");
        EXPECT_TRUE(assets && Resources::Mount(assets));
        scene.reset();
        scene = std::make_unique<Scene>();
        GameObject& object = scene->Create("DataManager", nullptr, true);
        scene->BeginBuild(object);
        DataManager& data = object.AddComponent<DataManager>();
        // Set before EndBuild, so the component has the flag by the time the build of its object
        // is closed.
        data.runsDataChain = true;
        scene->EndBuild(object);
        // Gives the chain at most 100 frames, 50 seconds of game time, so a load that hangs ends
        // in a failure. The clock moves on with these frames, so after this call the time may be
        // later than kStart.
        for (int i = 0; i < 100 && !data.loadedJson(); ++i)
            Play(kFrame);
        EXPECT_TRUE(data.loadedJson());
        return data;
    }
    // Moves the clock and Time by the same step before each Update. Durations round up to whole
    // frames: 0.6 seconds plays two frames, one full second, and 0 plays none.
    void Play(double seconds)
    {
        for (double t = 0; t < seconds; t += kFrame) {
            clock.now += kFrame;
            Time::Advance(kFrame);
            scene->Update();
        }
    }

    // Gives the exact bytes, read in binary mode. A file that does not exist also comes back as an
    // empty text, so check that it exists where the difference matters.
    std::string Text(const std::string& path) const
    {
        std::ifstream in(dir / path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces the file in place, without the move to the backup that a save makes, so damage put
    // into the save file leaves the backup as it was.
    void Put(const std::string& path, const std::string& text) const
    {
        fs::create_directories((dir / path).parent_path());
        std::ofstream(dir / path, std::ios::binary) << text;
    }
    // Parsing throws on a damaged file, which fails the test. The ordered JSON type keeps the
    // members in file order.
    Json Saved() const { return Json::parse(Text(DataManager::savePath)); }
    // Read from the file, not from the record in memory, so it shows what a restart would find.
    std::string QuitTime() const { return Saved()["userSaveData"]["accessData"]["QuitTime"]; }
    /// The files set aside beside the save file, by the name they were kept under.
    std::vector<fs::path> Broken() const
    {
        std::vector<fs::path> found;
        // Matches both the save file's and the backup's set-aside copies, as both carry the mark
        // in their names. The save folder has to exist, or the iterator throws.
        for (const auto& e : fs::directory_iterator(dir / DataManager::saveFolder))
            if (e.path().filename().string().find(".broken-") != std::string::npos)
                found.push_back(e.path());
        // Directory order is unspecified. Sorted by path, a copy of the backup
        // (".json.bak.broken-") comes before one of the save file (".json.broken-"), since "ba"
        // sorts before "br".
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir;
    FlakyFiles files;
    MovableClock clock;
    std::unique_ptr<Scene> scene;
};

TEST_F(SaveFileTest, AFirstStartWritesEverySectionWithItsDefaultsInOrder)
{
    DataManager& data = Run();
    const std::string text = Text(DataManager::savePath);
    EXPECT_NE(text.find("{\n  \"userSaveData\": {\n    \"UUID\": "), std::string::npos) << "written indented";
    Json saved = Json::parse(text);
    const std::string id = saved["userSaveData"]["UUID"];
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id, data.GetSaveData().userSaveData.UUID);
    // The id differs on every run, so a fixed word takes its place before the whole text is
    // compared.
    saved["userSaveData"]["UUID"] = "id";
    const std::string t = kStartSaveTime;
    // Compares every key, default and position at once. Key spelling is part of the save format,
    // so a renamed, moved or added member fails here even if the game itself would still run.
    EXPECT_EQ(saved.dump(),
              R"({"userSaveData":{"UUID":"id","ADID":"","Language":-1,"Connect":0,"Gem":0,"accessData":{)"
              R"("EnterTime":")" + t + R"(","QuitTime":")" + t + R"(","dailyAppNoticeCount":0,"day":1,)"
              R"("month":1,"year":2024},"musicData":{"BGM":true,"SFX":true},"settingData":{"Vibration":true,)"
              R"("LowQuality":false}},"tutorialSaveData":{"completedTutorialList":[],"contentsIdList":[],)"
              R"("showPurpose":false,"purposeText":"","arrowTutoId":-1,"loggedFunnelList":[],)"
              R"("stage1LotsCoin":false,"stage2LotsCoin":false,"viewLobbyAdReward":false},"catSaveData":{)"
              R"("masterData":{"myCatName":""},"staffList":[],"staffIdxList":[]},"saveCostumeDataList":[],)"
              R"("gameSaveData":{"Area":1,"Stage":1,"myCraftingLevelList":[],"myPantrelCompleteList":[],)"
              R"("myMoney":"-1","currentPlayCount":0,"isGetReward":false},"hireSystemSaveData":{)"
              R"("remainHireTime":0.0,"reaminExtendTime":0.0,"remainHireCoolTime":0.0,"canExtend":false,)"
              R"("myHireIdx":-1,"myHireCount":0,"poolIdx":[]},"collectionSystemSaveData":{)"
              R"("collectionSaveDataList":[]},"advertisingSystemDaveData":{"boosterTime":0.0},)"
              R"("efficientSystemSaveData":{"speedItemUseCount":0,"speedBuffTime":0.0,)"
              R"("speedBuffCooltime":0.0,"boosterTime":0.0,"bigBoosterTime":0.0,"timeWarpAmount":0,)"
              R"("publicityIdx":-1,"publicityRemainTime":0.0,"publicityCooltime":0.0},"visitCatSystemSaveData":{)"
              R"("contentsOpen":false,"currentCatRemain":0.0,"currentItemTypes":[],"currentItemList":[],)"
              R"("purchasedItems":[]},"friendInviteSaveData":{"totalInviteCount":0,"todayInviteCount":0,)"
              R"("repeatInviteRewardCount":0,"gainedInviteReward":[],"gainedInviteRepeatReward":[]},)"
              R"("attendanceSaveData":{"wholeGiftReceiveCompletedDay":"",)"
              R"("lastAttendanceCheckedDateTime":"5250082658427387904","attendanceCheckedCount":0,)"
              R"("giftReceiveCompletedList":[false,false,false,false,false,false,false]},)"
              R"("relayAdRewardSaveData":{"currentDate":"01/01/2024 00:00:00","currentAdCount":0,)"
              R"("currentReceiveRewards":[]},"challengeSaveData":{"challengeMoney":0,"startDay":"",)"
              R"("endDay":"","accessDayList":[],"idList":[],"stepList":[],"valueList":[],"rewardIdxList":[],)"
              R"("rewardCountList":[],"currentRewardStep":1},"bmSaveData":{"bmUserData":{)"
              R"("rewardAdViewCount":0,"interAdViewCount":0},"shop":{"gemData":{"ids":[],"buyCounts":[]},)"
              R"("packageData":{"ids":[],"buycounts":[],"autoShowCounts":[]},"basicBoxSaveData":{)"
              R"("openCount":0,"holdCount":0,"todayViewCount":0,"remainTimeToView":0.0,"viewData":")" + t +
              R"("},"specialBoxSaveData":{"openCount":0,"holdCount":0},"luxuryBoxSaveData":{"openCount":0,)"
              R"("holdCount":0,"currentOpenCount":0},"adRemoveUser":false,"doubleCoinUser":false},)"
              R"("piggyBank":{"gem":0,"open":0}},"worldBattlePassSaveData":{"battlePassDataList":[]}})");
    // Starting without any save file is normal and gives the player no message.
    EXPECT_EQ(data.TakeNotice(), "");
}

TEST_F(SaveFileTest, ARestartKeepsTheIdAndTheProgressAndStampsItsOwnStart)
{
    DataManager& first = Run();
    SaveData& save = first.GetSaveData();
    const std::string id = save.userSaveData.UUID;
    save.gameSaveData.Area = 2;
    // Thirty digits do not fit in 64 bits; the coins must stay a text all the way through.
    save.gameSaveData.myMoney = "123456789012345678901234567890";
    save.saveCostumeDataList.push_back({104, 3, 20, 1});
    save.catSaveData.staffList.push_back({StaffData::StaffType::Chef, StaffData::StaffType::PartTime, 2});
    ASSERT_TRUE(first.JsonSave());

    // The hour between the runs tells the two stamps apart: QuitTime comes back from the file as
    // it was, while EnterTime takes the time of the new start.
    clock.now += 3600;
    const SaveData& again = Run().GetSaveData();
    EXPECT_EQ(again.userSaveData.UUID, id);
    EXPECT_EQ(again.gameSaveData.Area, 2);
    EXPECT_EQ(again.gameSaveData.myMoney, "123456789012345678901234567890");
    ASSERT_EQ(again.saveCostumeDataList.size(), 1u);
    EXPECT_EQ(again.saveCostumeDataList[0].Level, 3);
    ASSERT_EQ(again.catSaveData.staffList.size(), 1u);
    EXPECT_EQ(again.catSaveData.staffList[0].currentType, StaffData::StaffType::Chef);
    EXPECT_EQ(again.catSaveData.staffList[0].enterType, StaffData::StaffType::PartTime);
    EXPECT_EQ(again.userSaveData.accessData.QuitTime, kStartSaveTime);
    EXPECT_NE(again.userSaveData.accessData.EnterTime, kStartSaveTime);
    EXPECT_TRUE(Broken().empty());
}

TEST_F(SaveFileTest, ASectionMissingFromTheFileLoadsWithItsDefaults)
{
    // The id here is no UUID and most members are absent. Members the file does not name keep the
    // values a new record has, which are not all zero: Area is 1, myHireIdx is -1 and the gift
    // list has seven entries.
    Put(DataManager::savePath, R"({"userSaveData":{"UUID":"kept","Gem":7},"gameSaveData":{"Stage":5},)"
                               R"("hireSystemSaveData":{"myHireCount":2}})");
    const SaveData& save = Run().GetSaveData();
    EXPECT_EQ(save.userSaveData.UUID, "kept");
    EXPECT_EQ(save.userSaveData.Gem, 7);
    EXPECT_EQ(save.userSaveData.Language, -1);
    EXPECT_EQ(save.gameSaveData.Stage, 5);
    EXPECT_EQ(save.gameSaveData.Area, 1);
    EXPECT_EQ(save.hireSystemSaveData.myHireCount, 2);
    EXPECT_EQ(save.hireSystemSaveData.myHireIdx, -1);
    EXPECT_EQ(save.efficientSystemSaveData.publicityIdx, -1);
    EXPECT_EQ(save.attendanceSaveData.giftReceiveCompletedList.size(), 7u);
    EXPECT_EQ(save.challengeSaveData.currentRewardStep, 1);
    // An incomplete record still counts as readable, so nothing is set aside.
    EXPECT_TRUE(Broken().empty());
}

TEST_F(SaveFileTest, AnUnreadableFileIsKeptAsideAndTheBackupLoads)
{
    struct Case {
        const char* name;
        // A function rather than a fixed text, because the good save holds a new random id in
        // every case and can only be cut once it exists.
        std::string (*spoil)(const std::string& good);
    };
    const Case cases[] = {
        {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"garbage", [](const std::string&) { return std::string("\x01\x02 not a save \xff"); }},
        {"not a record", [](const std::string&) { return std::string("[1, 2, 3]"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = SaveStageTwoThenThree();
        const std::string spoilt = c.spoil(Text(DataManager::savePath));
        Put(DataManager::savePath, spoilt);

        // Makes the time in the set-aside file's name differ from the start time, which shows that
        // it is taken at the load.
        clock.now += 60;
        DataManager& second = Run();
        // The backup is the file as it was before the last write.
        EXPECT_EQ(second.GetSaveData().gameSaveData.Stage, 2);
        EXPECT_EQ(second.GetSaveData().userSaveData.UUID, id);
        const auto broken = Broken();
        ASSERT_EQ(broken.size(), 1u);
        // The name carries UTC: kStart plus 60 seconds is 00:01:00, where local time would give
        // 090100.
        EXPECT_EQ(broken[0].filename(), "NolvarGames_SaveData.json.broken-20240101-000100");
        EXPECT_EQ(Text(fs::relative(broken[0], dir).string()), spoilt);
        // No JsonSave was called in this run; the load itself has put the backup's content back
        // under the save's name.
        EXPECT_EQ(Saved()["gameSaveData"]["Stage"], 2) << "the save file is whole again at once";
        EXPECT_EQ(second.TakeNotice(), DataManager::restoredNotice);
        EXPECT_EQ(second.TakeNotice(), "");
    }
}

// Hostile or broken saves, each run through the real start: none crashes, the bytes of each survive
// beside it exactly, the backup serves while it reads, and with no readable copy a fresh game
// starts and the player is told once.
TEST_F(SaveFileTest, EveryBrokenSaveIsKeptByteForByteAndTheBackupOrAFreshGameServes)
{
    // Deep enough to exhaust the stack of a parser that calls itself once per level, so the load
    // has to refuse such a text without descending all the way.
    const size_t deep = 200000;
    const std::string nested = std::string(deep, '[') + std::string(deep, ']');
    struct Case {
        const char* name;
        std::string text;
        bool unread = false;    ///< refused by its size, without being read
        bool cutShort = false;  ///< the good save's first third instead of `text`
    };
    // Most of these are valid JSON with one wrong type or range, and a single such member makes
    // the whole file count as broken. Area's 4294967296 is 2 to the 32nd and would turn into 0 if
    // cut to 32 bits. The oversized text holds 5242880 letters. The NUL case passes its length, 4,
    // since the literal would otherwise end at its first zero byte.
    const Case cases[] = {
        {"nested without end", R"({"userSaveData": )" + std::string(deep, '[')},
        {"nested deep but closed", R"({"userSaveData": {"ADID": )" + nested + "}}"},
        {"larger than a save can be",
         R"({"userSaveData": {"ADID": ")" + std::string(5 << 20, 'a') + R"("}})", true},
        {"a section that is text", R"({"gameSaveData": "Stage 9"})"},
        {"a section that is null", R"({"tutorialSaveData": null})"},
        {"a number that is text", R"({"userSaveData": {"Gem": "500"}})"},
        {"a number too large for its member", R"({"gameSaveData": {"Area": 4294967296}})"},
        {"a number beyond 64 bits", R"({"userSaveData": {"Gem": 123456789012345678901234}})"},
        {"a fraction where a count belongs", R"({"userSaveData": {"Connect": 2.5}})"},
        {"a flag that is a number", R"({"userSaveData": {"musicData": {"BGM": 0}}})"},
        {"a list item of the wrong kind", R"({"gameSaveData": {"myPantrelCompleteList": [true, 1]}})"},
        {"a wrong member inside a list's record", R"({"saveCostumeDataList": [{"Idx": 1, "Level": "3"}]})"},
        {"a list where a text belongs", R"({"gameSaveData": {"myMoney": ["1"]}})"},
        {"cut short", "", false, true},
        {"empty", std::string()},
        {"only spaces", " \n\t "},
        {"NUL bytes", std::string("{\0\0}", 4)},
        {"a number, not a record", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string id = SaveStageTwoThenThree();
        const std::string good = Text(DataManager::savePath);
        // A third of the good save can only be taken here, after this case's own save has been
        // written.
        const std::string hostile = c.cutShort ? good.substr(0, good.size() / 3) : c.text;
        Put(DataManager::savePath, hostile);

        // Making the good saves may have read the file already, so the count starts again just
        // before the run under test.
        files.saveReads = 0;
        DataManager& second = Run();
        EXPECT_EQ(second.GetSaveData().gameSaveData.Stage, 2) << "the backup serves";
        EXPECT_EQ(second.GetSaveData().userSaveData.UUID, id);
        EXPECT_EQ(second.TakeNotice(), DataManager::restoredNotice) << "the player is told";
        EXPECT_EQ(second.TakeNotice(), "") << "once";
        if (c.unread)
            EXPECT_EQ(files.saveReads, 0) << "a save too large is not read to find that out";
        auto broken = Broken();
        ASSERT_EQ(broken.size(), 1u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text.
        EXPECT_TRUE(Text(fs::relative(broken[0], dir).string()) == hostile) << "kept byte for byte";
        EXPECT_EQ(Saved()["gameSaveData"]["Stage"], 2);

        // The same damage to both copies: a fresh game, the player told once, both kept.
        clock.now += 60;
        // The clock has moved on a minute, so the two copies set aside now carry a later time in
        // their names than the one from the second run.
        Put(DataManager::savePath, hostile);
        Put(DataManager::backupPath, hostile);
        DataManager& third = Run();
        EXPECT_NE(third.GetSaveData().userSaveData.UUID, id);
        EXPECT_EQ(third.GetSaveData().gameSaveData.Stage, 1);
        EXPECT_EQ(third.TakeNotice(), DataManager::resetNotice);
        EXPECT_EQ(third.TakeNotice(), "");
        // A further write must not touch the copies set aside.
        ASSERT_TRUE(third.JsonSave());
        broken = Broken();
        // One from the second run, when only the save file was damaged, and two from the third,
        // when both files were.
        ASSERT_EQ(broken.size(), 3u);
        for (const fs::path& kept : broken)
            EXPECT_TRUE(Text(fs::relative(kept, dir).string()) == hostile) << kept.filename();
    }
}

TEST_F(SaveFileTest, AnAbsentSaveIsAFreshStartEvenWithABackupLeft)
{
    const std::string id = SaveStageTwoThenThree();
    ASSERT_TRUE(fs::exists(dir / DataManager::backupPath));
    // Only the save file goes. A file that is absent is treated differently from one that cannot
    // be read: the backup is left alone and its id does not come back.
    fs::remove(dir / DataManager::savePath);

    DataManager& again = Run();
    EXPECT_NE(again.GetSaveData().userSaveData.UUID, id);
    EXPECT_EQ(again.GetSaveData().gameSaveData.Stage, 1);
    // The new game is written during the load, so the file already holds the new id.
    EXPECT_EQ(Saved()["userSaveData"]["UUID"], again.GetSaveData().userSaveData.UUID);
    EXPECT_EQ(again.TakeNotice(), "") << "a new game the player asked for is no fault";
    EXPECT_TRUE(Broken().empty());
}

TEST_F(SaveFileTest, ValuesOutOfRangeAreBroughtIntoRangeAsRead)
{
    constexpr int64_t top = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t gems;
        const char* coins;
        int64_t gemsRead;
        const char* coinsRead;
    };
    // Negative amounts become 0, with one exception: coins of "-1" stay, as that is the value of a
    // new game. The second case has more digits than 64 bits can hold, so the sign must be judged
    // from the text. The largest gem count passes unchanged.
    const Case cases[] = {
        {-5, "-7", 0, "0"},
        {std::numeric_limits<int64_t>::min(), "-98765432109876543210", 0, "0"},
        {top, "-1", top, "-1"},
        {0, "0", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Put(DataManager::savePath,
            Json{{"userSaveData", {{"Gem", c.gems}}}, {"gameSaveData", {{"myMoney", c.coins}}}}.dump());
        const SaveData& save = Run().GetSaveData();
        EXPECT_EQ(save.userSaveData.Gem, c.gemsRead);
        EXPECT_EQ(save.gameSaveData.myMoney, c.coinsRead);
        EXPECT_TRUE(Broken().empty()) << "out of range is mended, not broken";
    }

    // A cooking table's level runs from 0 to the stage's last level, 25 on the first stage.
    Put(DataManager::savePath, Json{{"gameSaveData", {{"myCraftingLevelList", {-3, 7, 999}}}}}.dump());
    // The upper limit depends on the stage, so this part takes the full data chain. The file names
    // no stage, so the default first one applies: -3 becomes 0, 7 stays and 999 becomes 25.
    const SaveData& save = RunToTitle().GetSaveData();
    EXPECT_EQ(save.gameSaveData.myCraftingLevelList, (std::vector<int32_t>{0, 7, 25}));
}

TEST_F(SaveFileTest, TheStartSweepsTheTemporariesOfWritesCutShort)
{
    // The names to be swept consist of a dot, the target file's name, another dot and six letters
    // or digits.
    const std::vector<std::string> left = {
        "SaveData/.NolvarGames_SaveData.json.Ab12Cd",
        "SaveData/.NolvarGames_SaveData.json.bak.x9Y8z7",
        "VersionData/.Version_SaveData.json.q1w2e3",
    };
    // Near misses that must stay: a copy set aside, a plain hidden file, a hidden name that ends
    // in "bak" instead of six characters, and a hidden file whose ending is not of that form
    // either.
    const std::vector<std::string> kept = {
        "SaveData/NolvarGames_SaveData.json.broken-20240101-000000",
        "SaveData/.keep",
        "SaveData/.NolvarGames_SaveData.json.bak",
        "VersionData/.notes.tmp-1",
    };
    for (const std::string& path : left)
        Put(path, "half a wri");
    for (const std::string& path : kept)
        Put(path, "mine");
    // The sweep belongs to the load and happens here with no save file present.
    Run();
    for (const std::string& path : left)
        EXPECT_FALSE(fs::exists(dir / path)) << path;
    for (const std::string& path : kept)
        EXPECT_EQ(Text(path), "mine") << path;
}

TEST_F(SaveFileTest, WithNoReadableCopyAFreshGameStartsAndThePlayerIsToldOnce)
{
    Put(DataManager::savePath, "{\"userSaveData\": {\"UUID\": \"lost");
    Put(DataManager::backupPath, "");
    DataManager& data = Run();
    EXPECT_NE(data.GetSaveData().userSaveData.UUID, "lost");
    EXPECT_EQ(data.GetSaveData().userSaveData.UUID.size(), 36u);
    EXPECT_EQ(data.TakeNotice(), DataManager::resetNotice);
    EXPECT_EQ(data.TakeNotice(), "");
    // Neither copy is written over, now or by the writes that follow.
    ASSERT_TRUE(data.JsonSave());
    // Two writes, because the first fills the save file and the second also moves it to the
    // backup; after both, each name has been written anew.
    ASSERT_TRUE(data.JsonSave());
    const auto broken = Broken();
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0].filename(), "NolvarGames_SaveData.json.bak.broken-20240101-000000");
    // An empty text alone could mean no file, but the count of two above shows that the empty
    // backup was really kept.
    EXPECT_EQ(Text(fs::relative(broken[0], dir).string()), "");
    EXPECT_EQ(Text(fs::relative(broken[1], dir).string()), "{\"userSaveData\": {\"UUID\": \"lost");
    EXPECT_EQ(Saved()["userSaveData"]["UUID"], data.GetSaveData().userSaveData.UUID);
}

TEST_F(SaveFileTest, AFailedWriteKeepsTheOldFileSaysSoOnceAndIsTriedAgain)
{
    DataManager& data = Run();
    const std::string before = Text(DataManager::savePath);
    files.failWrites = true;
    data.GetSaveData().gameSaveData.Stage = 4;
    // Two failures in a row leave a single notice to collect below.
    EXPECT_FALSE(data.JsonSave());
    EXPECT_FALSE(data.JsonSave());
    EXPECT_EQ(Text(DataManager::savePath), before);
    EXPECT_EQ(data.TakeNotice(), DataManager::writeFailedNotice);
    EXPECT_EQ(data.TakeNotice(), "") << "told once, not at every attempt";
    // A whole period passes with the disk still failing, so the automatic attempt must leave the
    // old file in place too.
    Play(DataManager::autoSaveSeconds);
    EXPECT_EQ(Text(DataManager::savePath), before);

    files.failWrites = false;
    // Taken after the failed attempts, which the counter includes. The change is still unsaved, so
    // the next period has to bring exactly one more attempt.
    const int attempts = files.saveWrites;
    Play(DataManager::autoSaveSeconds);
    EXPECT_EQ(files.saveWrites, attempts + 1);
    EXPECT_EQ(Saved()["gameSaveData"]["Stage"], 4);
    EXPECT_EQ(data.TakeNotice(), "");
}

TEST_F(SaveFileTest, ThePeriodicWriteHappensOnlyWhenTheRecordChanged)
{
    DataManager& data = Run();
    Play(DataManager::autoSaveSeconds);  // the start's own stamp is written once
    const int writes = files.saveWrites;
    // Two full periods without a change bring not even an attempt, since the counter would show a
    // refused write as well.
    Play(2 * DataManager::autoSaveSeconds);
    EXPECT_EQ(files.saveWrites, writes);

    data.GetSaveData().userSaveData.Gem = 5;
    // The change was made as a period ended. Two frames short of the next end nothing is written
    // yet, and those two frames then bring the write. The period runs on by itself; a change
    // neither restarts nor shortens it.
    Play(DataManager::autoSaveSeconds - 2 * kFrame);
    EXPECT_EQ(files.saveWrites, writes);
    Play(2 * kFrame);
    EXPECT_EQ(files.saveWrites, writes + 1);
    EXPECT_EQ(Saved()["userSaveData"]["Gem"], 5);
}

TEST_F(SaveFileTest, ACoinTextThatIsNotANumberFallsBackToTheStartCoins)
{
    // The whole text has to be digits with at most a leading minus. Common number parsers would
    // take " 12", "+5", "1e3" or the front of "12.5", yet these all load as "-1". Length is no
    // fault: twenty digits load as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},   {"-1", "-1"}, {"98765432109876543210", "98765432109876543210"},
        {"", "-1"},   {"abc", "-1"}, {"1e3", "-1"}, {" 12", "-1"}, {"+5", "-1"}, {"12.5", "-1"},
    };
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        Put(DataManager::savePath, Json{{"gameSaveData", {{"myMoney", stored}}}}.dump());
        EXPECT_EQ(Run().GetSaveData().gameSaveData.myMoney, loaded);
    }
}

TEST_F(SaveFileTest, TheDayCountersFollowTheDateOfTheLastDeparture)
{
    // Now is 2024-01-01 09:00 local time.
    struct Case {
        const char* name;
        int day, month, year;
        double minutesAway;  ///< since the stored time of leaving; < 0: a time of leaving that does not read
        int16_t count, expectedCount;
        int32_t expectedInvites;
    };
    // The notice count looks at date and time: on the same date it rises by one from 60 minutes on
    // (2 to 3) and stays at 59.9; on another date it drops to 0, but only if the time of leaving
    // reads. The invite count looks at the date alone. The year and month cases show that an equal
    // day number is not enough.
    const Case cases[] = {
        {"same day, an hour away", 1, 1, 2024, 60, 2, 3, 4},
        {"same day, less than an hour", 1, 1, 2024, 59.9, 2, 2, 4},
        {"same day, unreadable time", 1, 1, 2024, -1, 2, 2, 4},
        {"the day before", 31, 12, 2023, 120, 5, 0, 0},
        {"the day before, unreadable time", 31, 12, 2023, -1, 5, 5, 0},
        {"same day and month a year ago", 1, 1, 2023, 525600, 5, 0, 0},
        {"same day of another month", 1, 2, 2024, 60, 5, 0, 0},
    };
    // No save is loaded here; the checks work on the record in memory, and the two references
    // below serve every case.
    scene = std::make_unique<Scene>();
    GameAccessData& access = DataManager::GetSaveData().userSaveData.accessData;
    int32_t& invites = DataManager::GetSaveData().friendInviteSaveData.todayInviteCount;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        access.day = c.day;
        access.month = c.month;
        access.year = c.year;
        // Puts the clock back to the moment of leaving, so that Save writes a matching QuitTime.
        // For a negative value the stamp falls a minute after kStart, which does not matter as the
        // text is replaced below.
        clock.now = kStart - c.minutesAway * 60;
        access.Save();
        access.day = c.day;  // Save stamps today; the case's date is put back
        access.month = c.month;
        access.year = c.year;
        if (c.minutesAway < 0)
            access.QuitTime = "soon";
        clock.now = kStart;
        // Both counters are set again for each case, since the checks change them.
        access.dailyAppNoticeCount = c.count;
        invites = 4;
        AppNotification::Instance().CheckNextDays();
        InviteServerManager::Instance().CheckDay();
        EXPECT_EQ(access.dailyAppNoticeCount, c.expectedCount);
        EXPECT_EQ(invites, c.expectedInvites);
        // Both checks compare against the same stored date, so the first must not update it, or
        // the second would see no new day.
        EXPECT_EQ(access.day, c.day) << "neither counter moves the stored date";
    }
}

TEST_F(SaveFileTest, LeavingStampsTheMomentOnlyWhenTheAdLayerAllows)
{
    // Has to be set before the run starts, as it decides whether the first pause is passed over.
    Platform::Get().pausesAtStart = true;  // a phone
    DataManager& data = RunToTitle();
    const std::string started = data.GetSaveData().userSaveData.accessData.QuitTime;
    AppNotification& notice = AppNotification::Instance();

    // The phone's notice at the start of a run is not passed on, but the file is still written.
    clock.now += 10;
    data.OnApplicationPause(true);
    EXPECT_EQ(QuitTime(), started);
    data.OnApplicationPause(false);

    bool playing = true;
    // The callbacks read the local flags by reference, so changing a flag changes the answer
    // without installing a new callback.
    notice.adPlaying = [&] { return playing; };
    data.OnApplicationPause(true);
    // The clock stands at least ten seconds past `started`, so any stamp would have changed the
    // text.
    EXPECT_EQ(QuitTime(), started) << "not while an ad plays";
    data.OnApplicationPause(false);

    // With the ad over, the starting ad layer is the only thing left that can hold the stamp back.
    playing = false;
    bool starting = true;
    notice.adLayerStarting = [&] { return starting; };
    data.SaveNow();
    EXPECT_EQ(QuitTime(), started) << "not before the ad layer is ready";

    starting = false;
    data.SaveNow();
    const std::string stageChange = QuitTime();
    EXPECT_NE(stageChange, started);

    // The periodic write needs a changed record, so without this line nothing would be written and
    // no new stamp made.
    data.GetSaveData().userSaveData.Gem = 9;
    Play(DataManager::autoSaveSeconds);
    const std::string periodic = QuitTime();
    // Compared as numbers because the texts are negative: -8584974856854775808 is later than
    // -8584975396854775808, though as text it would sort first.
    EXPECT_GT(std::stoll(periodic), std::stoll(stageChange)) << "the periodic write stamps too";

    clock.now += 10;
    data.OnApplicationQuit();
    EXPECT_GT(std::stoll(QuitTime()), std::stoll(periodic));
}

// The desktop sends no pause notice at start-up, so nothing is passed over: the first minimise of a
// run stamps the departure and schedules the reminders like every later one.
TEST_F(SaveFileTest, OnTheDesktopTheFirstMinimiseIsADepartureLikeAnyOther)
{
    RecordingNotifications device;
    Platform::Get().notifications = &device;
    DataManager& data = RunToTitle();
    const std::string started = data.GetSaveData().userSaveData.accessData.QuitTime;
    // The second round shows that the first departure was treated like any later one: each stamps,
    // schedules and is taken back on return.
    for (int departure = 0; departure < 2; ++departure) {
        SCOPED_TRACE(departure);
        clock.now += 10;
        data.OnApplicationPause(true);
        EXPECT_NE(QuitTime(), started);
        EXPECT_FALSE(device.pending.empty());
        data.OnApplicationPause(false);
        EXPECT_TRUE(device.pending.empty());
    }
}

TEST_F(SaveFileTest, LeavingSchedulesTheRemindersAndComingBackTakesThemBack)
{
    RecordingNotifications device;
    Platform::Get().notifications = &device;
    DataManager& data = RunToTitle();
    // Taken back once during the start itself, before any departure in this run.
    EXPECT_EQ(device.cancels, 1) << "a new run takes back what an earlier run left";
    GameAccessData& access = data.GetSaveData().userSaveData.accessData;

    constexpr double kHour = 3600, kDay = 86'400;
    struct Case {
        int16_t returnsToday;
        bool hourReminder;
    };
    // The hour reminder is given for fewer than three returns that day: 2 still gets it, 3 does
    // not. The six daily ones do not depend on the count.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(c.returnsToday);
        access.dailyAppNoticeCount = c.returnsToday;
        data.OnApplicationPause(true);
        // ASSERT, since the list is indexed below and a shorter one would be read past its end.
        ASSERT_EQ(device.pending.size(), c.hourReminder ? 7u : 6u);
        size_t next = 0;
        if (c.hourReminder) {
            const LocalNotification& hour = device.pending[next++];
            EXPECT_EQ(hour.delaySeconds, kHour);
            const std::string text = hour.text;
            const auto is = [&text](const char* key) { return text == Global::GetLocalData(key); };
            // Any one of three texts may be picked, so each is accepted.
            EXPECT_TRUE(is("push_day_1_1") || is("push_day_1_2") || is("push_day_1_3")) << text;
        }
        // Goes on from index 1 or 0, depending on the hour reminder. Day 1 waits 86400 seconds and
        // uses push_day_2; day 6 waits 518400 and uses push_day_7.
        for (int day = 1; day <= 6; ++day, ++next) {
            const LocalNotification& reminder = device.pending[next];
            EXPECT_EQ(reminder.delaySeconds, day * kDay);
            EXPECT_EQ(reminder.text, Global::GetLocalData(fmt::format("push_day_{}", day + 1)));
            EXPECT_EQ(reminder.title, Global::GetLocalData("push_title"));
        }
        data.OnApplicationPause(false);
        EXPECT_TRUE(device.pending.empty()) << "coming back takes them back";
    }

    // Leaving while an ad covers the game is no departure: no stamp, so no reminders.
    AppNotification::Instance().adPlaying = [] { return true; };
    data.OnApplicationPause(true);
    EXPECT_TRUE(device.pending.empty());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

}  // namespace
}  // namespace tov
