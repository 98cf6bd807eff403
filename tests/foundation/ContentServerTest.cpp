/*
 * Plays the game's content start-up, the version check and then the package load, against real
 * HTTP servers on the loopback address and a data folder made for each test. A test puts answers
 * into the server's map, calls Start to run both steps frame by frame, and then looks at the
 * package in memory, the version record and the cached files. The folder lives through several
 * starts in one test, which is how a restart with an older version in hand is played. The services
 * and settings are shared by the whole process, so SetUp points them at the fixture's objects and
 * TearDown clears them. The last two suites need no server: they cover the content address and the
 * wording of a refusal.
 */
#include "desktop/DesktopServices.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/content/AssetBundleManager.h"
#include "foundation/content/CDNManager.h"
#include "foundation/content/DataPackage.h"
#include "foundation/data/DataTableManager.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include "support/TestServers.h"
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

#include "support_game/TestTables.h"
namespace tov {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::string_view kGameInfo = "/casual/Tovaline/GameInfo/GameInfo.json";
constexpr std::string_view kPatch = "/casual/Tovaline/Json/Patch.json";
// A package's address is this folder followed by the Path of its entry in the patch list.
constexpr std::string_view kFolder = "/casual/Tovaline/Json/";
// Short enough for a test, long enough for a loaded machine to answer in time.
constexpr double kConnect = 0.5;
// Used for both the second and the third limit in CDNManager::timeouts.
constexpr double kTotal = 1.5;
// A run that has not ended by then waits for ever, which is the fault these tests look for.
constexpr auto kHang = 20s;
// Deep enough to overflow the stack of anything that walks a nesting by calling itself.
constexpr size_t kDeep = 1000000;

/// A sound package: the shipped "Stage" table, told apart by the guests of its first stage.
std::string Package(int marker)
{
    // Starts from the shipped rows so that the table still passes the content check. Only the
    // guest number of the first row differs, and LoadedStage reads it back to tell which package
    // is in use. A marker must not be 0, which there means that no package was loaded.
    auto stages = nlohmann::ordered_json::parse(TestTables::Shipped("Stage"));
    stages.at(0)["Customer_Num"] = marker;
    return nlohmann::ordered_json { { "Stage", stages } }.dump();
}

std::string PatchList(uint32_t version, const std::string& path)
{
    // Entry 1 is the one that counts. Entry 2 stands before it with version 9, so code that took
    // the first entry or the highest version would be caught. The path goes in unescaped, so a
    // caller must write it as JSON needs it.
    return R"([{"Idx": 2, "Version": 9, "Path": "other"}, {"Idx": 1, "Version": )" + std::to_string(version)
        + R"(, "Path": ")" + path + R"("}])";
}

/// An archive with the given entries, made on disk and read back.
std::string Zipped(const std::vector<std::pair<std::string, std::string>>& entries)
{
    // The process id keeps test programs that run side by side from writing the same file.
    const fs::path file = fs::temp_directory_path() / ("tov-zip-" + std::to_string(::getpid()) + ".zip");
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, text] : entries) {
        // The final 0 leaves the buffer with the caller: libzip neither copies nor frees it, so
        // the entries must stay alive until the archive is closed.
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
    // libzip writes the archive only now; reading the file any earlier would miss the entries.
    zip_close(archive);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    fs::remove(file);
    return bytes.str();
}


class FixedDevice : public IDevice {
public:
    // Public and changeable, so that a test can pick the installed version.
    std::string version = "1.2.3";
    std::string LanguageTag() const override { return "en"; }
    std::string AppVersion() const override { return version; }
    std::string Model() const override { return "test"; }
    int OsApiLevel() const override { return 0; }
    // The device claims a network throughout, so the offline cases below come from a server that
    // fails and not from this answer.
    bool IsNetworkReachable() const override { return true; }
    void OpenUrl(const std::string&) override { }
    void SetClipboard(const std::string&) override { }
    void Quit() override { }
    bool QuitRequested() const override { return false; }
};

// Carries the routine: StartRoutine needs a component on an object in a scene.
struct Host : Component { };

Routine CheckThenLoad()
{
    // The order matters: the load begins only once the version check has run to its end, whether
    // or not a server answered.
    co_await CDNManager::Load();
    co_await AssetBundleManager::Instance().Load();
}

/// A content server on 127.0.0.1 that serves whatever the test puts in `files` and counts the
/// requests, a data folder of its own, and the start-up's two content steps run frame by frame.
class ContentServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Many cases provoke errors on purpose, which would otherwise fill the test output. They
        // are still recorded and can be read through Log::Errors.
        Log::SetQuiet(true);
        Log::ClearErrors();
        Time::Reset();
        dataDir = fs::temp_directory_path()
            / ("tov-content-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that did not reach its TearDown may have left under the same
        // name.
        fs::remove_all(dataDir);
        files = desktop::CreateFiles(dataDir.string());
        http = desktop::CreateHttp();
        // The platform gets plain pointers while the fixture keeps ownership, so TearDown has to
        // clear them before the fixture goes.
        Platform::Get().files = files.get();
        Platform::Get().http = http.get();
        Platform::Get().device = &device;
        // A package is checked with the shipped tables behind it, as the game would read them.
        DataTableManager::SetPackagedSource([](std::string_view name) -> std::optional<std::string> {
            // The name is cut after its first slash, so "folder/Stage" becomes "Stage". Without a
            // slash, find gives npos, adding 1 wraps it to 0 and the whole name is kept.
            const std::string text = TestTables::Shipped(std::string(name.substr(name.find('/') + 1)));
            return text.empty() ? std::nullopt : std::optional(text);
        });
        CDNManager::timeouts = { kConnect, kTotal, kTotal };
        server.Get(".*", [this](const httplib::Request& q, httplib::Response& r) {
            // This handler runs on the server's threads while the test goes on in its own, so the
            // maps are used under the lock.
            std::lock_guard guard(lock);
            // Counted before the lookup, so a request that ends in a 404 counts as well. The path
            // arrives decoded and without its query.
            ++hits[q.path];
            auto it = served.find(q.path);
            if (it == served.end()) {
                r.status = 404;
                return;
            }
            r.set_content(it->second, "application/octet-stream");
        });
        // The system picks a free port, so tests running at the same time do not collide. It has
        // to be known before the content address can be set.
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        // Waits until the server really runs, so that no test's first request comes too early.
        while (!server.is_running())
            std::this_thread::sleep_for(1ms);
        UseServer(port);
    }
    void TearDown() override
    {
        http.reset();
        // Makes listen_after_bind return. Without it the join below would wait for ever, and a
        // thread that is not joined ends the whole program when it is destroyed.
        server.stop();
        listener.join();
        // Drops the pointers to the fixture's services before these are destroyed, so that the
        // next test cannot reach them.
        Platform::Get() = Platform {};
        DataTableManager::SetPackagedSource(nullptr);
        GameSettings::Reset();
        // Timeouts and project settings outlive the test, so each one that a test may change goes
        // back to its normal value here.
        CDNManager::timeouts = {};
        Global::OverrideProjectSetting("checkGameInfo", false);
        Global::OverrideProjectSetting("jsonDataFromLocal", false);
        fs::remove_all(dataDir);
        Log::SetQuiet(false);
    }

    // Only changes the setting; nothing is asked until the next Start.
    void UseServer(int at)
    {
        GameSettings::Set(GameSettings::contentServer, "http://127.0.0.1:" + std::to_string(at));
    }
    /// A port on which nothing listens.
    void UseDownServer()
    {
        int closed = 0;
        {
            // Borrows a port number from a server that is gone again at the end of this block. The
            // address may be used only after that, hence the inner scope.
            SilentServer gone;
            closed = gone.port;
        }
        UseServer(closed);
    }
    void Serve(std::string_view path, std::string body)
    {
        std::lock_guard guard(lock);
        served[std::string(path)] = std::move(body);
    }
    void Offer(uint32_t version, const std::string& name, const std::string& bytes)
    {
        // Announces the package and puts its bytes where the list points. An earlier list is
        // replaced, while earlier packages stay on the server.
        Serve(kPatch, PatchList(version, name));
        Serve(std::string(kFolder) + name, bytes);
    }
    int Hits(std::string_view path)
    {
        // Asking for a path that was not requested adds it with a count of 0.
        std::lock_guard guard(lock);
        return hits[std::string(path)];
    }

    /// Runs the version check and the package load to their end, as the data chain would.
    void Start()
    {
        // A new scene for each call makes it a fresh start, while the data folder and the
        // singletons carry over from the call before.
        Scene scene;
        Host& host = scene.Create("host").AddComponent<Host>();
        RoutineHandle run = host.StartRoutine(CheckThenLoad());
        const auto giveUp = std::chrono::steady_clock::now() + kHang;
        while (run.IsRunning()) {
            // Turns an endless wait into a failure. It leaves only this function, so the calling
            // test still runs its own checks afterwards.
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the content check never ends";
            // Lets real time pass, which the servers and the timeouts need; game time moves on by
            // 1/60 of a second per turn, however long the turn took.
            std::this_thread::sleep_for(1ms);
            Time::Advance(1.f / 60);
            scene.Update();
            http->Poll();
        }
    }
    /// The marker of the loaded package, or 0 when no package was loaded.
    int LoadedStage() const
    {
        const auto& bundle = AssetBundleManager::Instance().jsonAssetBundle;
        // A package need not hold every table, so one without "Stage" counts as none loaded too.
        if (!bundle || !bundle->contains("Stage"))
            return 0;
        const auto rows = nlohmann::json::parse(bundle->at("Stage"));
        return rows.at(0).at("Customer_Num").get<int>();
    }
    // The raw text of the record, so that tests can compare it whole and notice any rewriting.
    std::optional<std::string> Record() const { return files->Read(std::string(CDNManager::versionFile)); }
    // Tells only that the file is there, not that its content is sound.
    bool Cached(uint32_t version) const { return files->Exists(AssetBundleManager::CachePath(version)); }
    /// Starts once with a package of version 1 (Stage 1) taken from the server.
    void HoldVersionOne()
    {
        // The usual starting point: version 1 is recorded, cached and loaded, so a later start
        // shows whether anything disturbed it.
        Offer(1, "pack-1.json", Package(1));
        Start();
        ASSERT_EQ(LoadedStage(), 1);
    }

    fs::path dataDir;
    std::unique_ptr<IFiles> files;
    std::unique_ptr<IHttp> http;
    FixedDevice device;
    httplib::Server server;
    std::thread listener;
    int port = 0;
    // Taken by the request handler and by Serve and Hits, since they run on different threads.
    std::mutex lock;
    // Request path to response body; a path that is not in here gets a 404.
    std::map<std::string, std::string> served;
    std::map<std::string, int> hits;
};

TEST_F(ContentServerTest, ANewerPackageIsFetchedCheckedCachedAndUsedPlainOrZipped)
{
    // Both forms go through the same steps in an emptied folder, so the zipped pass cannot live on
    // what the plain one cached.
    for (const bool zipped : { false, true }) {
        SCOPED_TRACE(zipped ? "zipped" : "plain");
        fs::remove_all(dataDir);
        files = desktop::CreateFiles(dataDir.string());
        // The old file service has just been destroyed, so the platform's pointer must follow the
        // new one.
        Platform::Get().files = files.get();
        // The counts start again, or the single download expected at the end would be 2 in the
        // second pass.
        hits.clear();
        UseServer(port);
        const auto pack = [&](int stage) {
            return zipped ? Zipped({ { "tables.json", Package(stage) } }) : Package(stage);
        };

        Offer(4, "pack-4", pack(4));
        Start();
        EXPECT_EQ(LoadedStage(), 4);
        // The list also offered an entry 2, but the record keeps entry 1 alone.
        EXPECT_EQ(*Record(), R"({"versionDataList":[{"Idx":1,"Version":4,"Path":"pack-4"}]})");
        EXPECT_TRUE(Cached(4));

        // Offline, the next start uses the cached package of the recorded version.
        UseDownServer();
        Start();
        EXPECT_EQ(LoadedStage(), 4);

        // A later version replaces the cached one, which then goes.
        UseServer(port);
        Offer(5, "pack-5", pack(5));
        Start();
        EXPECT_EQ(LoadedStage(), 5);
        EXPECT_TRUE(Cached(5));
        EXPECT_FALSE(Cached(4));
        // One request means that the package was fetched whole at the first try, with no second
        // download for the check or the cache.
        EXPECT_EQ(Hits(std::string(kFolder) + "pack-5"), 1);
    }
}

TEST_F(ContentServerTest, TheSameVersionIsTakenFromTheCacheWithoutADownload)
{
    HoldVersionOne();
    // The server now has other bytes under the same version. The marker stays 1 because the
    // version number decides on a download, not the content.
    Serve(std::string(kFolder) + "pack-1.json", Package(99));
    Start();
    EXPECT_EQ(LoadedStage(), 1);
    EXPECT_EQ(Hits(std::string(kFolder) + "pack-1.json"), 1);

    // A cached file that has gone (or gone bad) is fetched again.
    files->WriteAtomic(AssetBundleManager::CachePath(1), "{broken");
    Start();
    // The marker 99 proves that the bytes came from the server again and not from the damaged
    // file.
    EXPECT_EQ(LoadedStage(), 99);
    EXPECT_EQ(Hits(std::string(kFolder) + "pack-1.json"), 2);
}

TEST_F(ContentServerTest, EveryBadServerStillGivesTheCachedOrPackagedTablesInTime)
{
    httplib::Server garbage;
    // Answers every path with success and a page that is neither JSON nor valid UTF-8, so the
    // status alone gives no hint that something is wrong.
    garbage.Get(".*", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("<html>\x01\xff not what you asked for", "text/html");
    });
    const int garbagePort = garbage.bind_to_any_port("127.0.0.1");
    std::thread garbageThread([&] { garbage.listen_after_bind(); });
    while (!garbage.is_running())
        std::this_thread::sleep_for(1ms);
    SilentServer silent;
    // Turns on the game info request as well, so that both questions of the version check meet the
    // bad server.
    Global::OverrideProjectSetting("checkGameInfo", true);

    struct Case {
        const char* name;
        std::function<void()> use;
    };
    const std::vector<Case> cases {
        { "never answers", [&] { UseServer(silent.port); } },
        { "answers garbage", [&] { UseServer(garbagePort); } },
        { "is down", [&] { UseDownServer(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first half of each case has no cache and no record, so the packaged tables must
        // serve and no bundle may be left in memory.
        fs::remove_all(dataDir);
        files = desktop::CreateFiles(dataDir.string());
        Platform::Get().files = files.get();
        c.use();
        Start();
        EXPECT_FALSE(AssetBundleManager::Instance().jsonAssetBundle.has_value());
        EXPECT_FALSE(CDNManager::ExistNewBuildVersion);

        UseServer(port);
        // The second half takes version 1 from the good server first and only then goes back to
        // the bad one.
        HoldVersionOne();
        c.use();
        Start();
        EXPECT_EQ(LoadedStage(), 1);
        EXPECT_TRUE(Cached(1));
        EXPECT_EQ(*Record(), R"({"versionDataList":[{"Idx":1,"Version":1,"Path":"pack-1.json"}]})");
    }
    // TearDown knows nothing of this server, so it is stopped and joined here, before the locals
    // that its thread uses go out of scope.
    garbage.stop();
    garbageThread.join();
}

TEST_F(ContentServerTest, ARefusedPackageLeavesTheCachedVersionAndItsRecord)
{
    HoldVersionOne();
    const std::string before = *Record();
    // Most of these break a single rule. The two-entry archive holds two sound packages and fails
    // only by their number. The spaces pack down to a small archive, so only the unpacked size is
    // too large, by one byte. In the second case "Stage" is a proper list, yet the bad "Define"
    // beside it has the whole package refused.
    const std::vector<std::pair<const char*, std::string>> bad {
        { "not JSON", "{\"Stage\": [1," },
        { "a table that is no list", R"({"Stage": [{"Idx": 2}], "Define": {"Key": 1}})" },
        { "a row that is no record", R"({"Stage": [2]})" },
        { "a list, not an object", "[]" },
        { "an archive of two entries", Zipped({ { "a.json", Package(2) }, { "b.json", Package(2) } }) },
        { "an archive that unpacks too large",
            Zipped({ { "a.json", std::string(DataPackage::maxBytes + 1, ' ') } }) },
        { "a damaged archive", Zipped({ { "a.json", Package(2) } }).substr(0, 40) },
        { "more than the limit", std::string(DataPackage::maxBytes + 1, ' ') },
        { "a row nested without end",
            R"({"Stage": [{"Idx": )" + std::string(kDeep, '[') + std::string(kDeep, ']') + "}]}" },
        { "nested and never closed", R"({"Stage": )" + std::string(kDeep, '{') },
        { "cut short", Package(2).substr(0, 20) },
        { "empty", "" },
    };
    for (const auto& [why, bytes] : bad) {
        SCOPED_TRACE(why);
        // Version 2 is newer than the held 1, so each case really downloads. A refusal leaves the
        // record at 1, which makes the next case try again.
        Offer(2, "pack-2.json", bytes);
        Start();
        EXPECT_EQ(LoadedStage(), 1);
        EXPECT_EQ(*Record(), before);
        EXPECT_TRUE(Cached(1));
        EXPECT_FALSE(Cached(2));
    }
}

TEST_F(ContentServerTest, APackageThatFailsTheContentCheckIsNeverCachedAndWhatServedGoesOn)
{
    HoldVersionOne();
    const std::string before = *Record();
    // Gives a package with the complete shipped "Define" table and one value changed, so that this
    // value is the only thing the check can object to. An unknown key would change nothing.
    auto withDefine = [](const char* key, const char* value) {
        auto rows = nlohmann::ordered_json::parse(TestTables::Shipped("Define"));
        for (auto& row : rows)
            if (row["Key"] == key)
                row["Value"] = value;
        return nlohmann::ordered_json { { "Define", rows } }.dump();
    };
    // All of these are well-formed packages, unlike those in the test before, so only the content
    // check can refuse them. The last column is a word that the logged reason must contain.
    const std::vector<std::tuple<const char*, std::string, const char*>> broken {
        { "empty tables", R"({"Stage": [], "Area": [], "Define": []})", "Define" },
        { "no start coins", withDefine("START_COIN", "0"), "START_COIN" },
        { "a stage of an area that does not exist",
            R"({"Stage": [{"Idx": 1, "Area": 2, "Stage": 1, "Max_FLevel": 5, "Food_Num": 1}]})", "Area" },
    };
    for (const auto& [why, bytes, named] : broken) {
        SCOPED_TRACE(why);
        // Makes sure that the error read below comes from this start and not from an earlier case.
        Log::ClearErrors();
        Offer(2, "pack-2.json", bytes);
        Start();
        EXPECT_EQ(LoadedStage(), 1);
        EXPECT_EQ(*Record(), before);
        EXPECT_TRUE(Cached(1));
        EXPECT_FALSE(Cached(2));
        ASSERT_FALSE(Log::Errors().empty());
        EXPECT_NE(Log::Errors().back().find(named), std::string::npos) << Log::Errors().back();
    }

    // A broken package kept by an older build is not taken either: the packaged tables serve.
    files->WriteAtomic(AssetBundleManager::CachePath(1), R"({"Stage": []})");
    // With the server down, the broken file cannot be replaced by a download, so the start has to
    // do without a package although the record still names version 1.
    UseDownServer();
    Start();
    EXPECT_FALSE(AssetBundleManager::Instance().jsonAssetBundle.has_value());
}

// The file name on the server's list stays one part of the package's address, whatever it holds.
TEST_F(ContentServerTest, ThePackagesFileNameIsEscapedInItsAddress)
{
    // Left unescaped, the question mark would begin a query and the hash a fragment, and the
    // server would see a path ending in "pack 2".
    Offer(2, "pack 2?v=1#top.json", Package(2));
    Start();
    EXPECT_EQ(LoadedStage(), 2);
    // The server decodes the path before it counts, so the plain name is the right one to ask for
    // here.
    EXPECT_EQ(Hits(std::string(kFolder) + "pack 2?v=1#top.json"), 1);
}

TEST_F(ContentServerTest, ABadPathOrPatchListChangesNothing)
{
    HoldVersionOne();
    const std::string before = *Record();
    // The backslash case is escaped twice: four in this source are two in the JSON text and one in
    // the path that is read. The list without an entry 1 offers its version under Idx 2, which
    // must not be taken in its place.
    const std::vector<std::pair<const char*, std::string>> lists {
        { "a path that climbs", PatchList(2, "../pack-2.json") },
        { "an absolute path", PatchList(2, "/etc/passwd") },
        { "a path with a folder", PatchList(2, "sub/pack-2.json") },
        { "a path with a backslash", PatchList(2, "..\\\\pack-2.json") },
        { "a drive letter", PatchList(2, "C:pack-2.json") },
        { "an empty path", PatchList(2, "") },
        { "no entry 1", R"([{"Idx": 2, "Version": 2, "Path": "pack-2.json"}])" },
        { "a version that is text", R"([{"Idx": 1, "Version": "2", "Path": "pack-2.json"}])" },
        { "a negative version", R"([{"Idx": 1, "Version": -2, "Path": "pack-2.json"}])" },
        { "not a list", R"({"Idx": 1, "Version": 2, "Path": "pack-2.json"})" },
        { "not JSON", "<html>" },
    };
    for (const auto& [why, list] : lists) {
        SCOPED_TRACE(why);
        Serve(kPatch, list);
        EXPECT_NO_THROW(Start());
        EXPECT_EQ(LoadedStage(), 1);
        EXPECT_EQ(*Record(), before);
    }
    // The refusal comes before any download: the package's plain name was not requested once.
    EXPECT_EQ(Hits(std::string(kFolder) + "pack-2.json"), 0);
}

TEST_F(ContentServerTest, AnUnreadableRecordIsLeftAloneUntilANewPackageIsTaken)
{
    HoldVersionOne();
    // Cut short, the right key with the wrong type, and valid JSON that is not an object.
    for (const std::string unreadable : { "{", R"({"versionDataList": 3})", "[]" }) {
        SCOPED_TRACE(unreadable);
        files->WriteAtomic(std::string(CDNManager::versionFile), unreadable);
        UseDownServer();
        EXPECT_NO_THROW(Start());
        // The file of version 1 is still in the cache, but without a readable record nothing says
        // which version to use, so it is not loaded.
        EXPECT_FALSE(AssetBundleManager::Instance().jsonAssetBundle.has_value());
        EXPECT_EQ(*Record(), unreadable);
    }
    // The package the lost record named goes too once the new one is in; other files stay.
    ASSERT_TRUE(Cached(1));
    // A file that is no package, put in the same folder to show that the clean-up does not simply
    // empty it.
    ASSERT_TRUE(files->WriteAtomic(std::string(AssetBundleManager::cacheFolder) + "/notes", "kept"));
    UseServer(port);
    Offer(3, "pack-3.json", Package(3));
    Start();
    EXPECT_EQ(LoadedStage(), 3);
    EXPECT_EQ(*Record(), R"({"versionDataList":[{"Idx":1,"Version":3,"Path":"pack-3.json"}]})");
    EXPECT_TRUE(Cached(3));
    EXPECT_FALSE(Cached(1));
    EXPECT_TRUE(files->Exists(std::string(AssetBundleManager::cacheFolder) + "/notes"));
}

// Hostile version records and server answers, each through the real check: none crashes, an
// unreadable record stays byte for byte and names no package, a hostile answer changes nothing.
TEST_F(ContentServerTest, HostileRecordsAndAnswersChangeNothingAndCrashNothing)
{
    const size_t deep = 400000;
    // Valid JSON with every bracket closed, so only its depth can be the trouble; the variants
    // without an end are broken as well as deep.
    const std::string nested = std::string(deep, '[') + std::string(deep, ']');
    const std::vector<std::pair<const char*, std::string>> records {
        { "nested deep", R"({"versionDataList": )" + nested + "}" },
        { "nested without end", R"({"versionDataList": [)" + std::string(deep, '{') },
        { "larger than a record can be",
            R"({"versionDataList": [], "x": ")" + std::string(2 << 20, 'x') + "\"}" },
        { "a version that is text", R"({"versionDataList": [{"Idx": 1, "Version": "1", "Path": "p.json"}]})" },
        { "a number that is text", R"({"versionDataList": [{"Idx": "1", "Version": 1, "Path": "p.json"}]})" },
        { "a path that is a number", R"({"versionDataList": [{"Idx": 1, "Version": 1, "Path": 7}]})" },
        { "a negative version", R"({"versionDataList": [{"Idx": 1, "Version": -1, "Path": "p.json"}]})" },
        { "an entry that is no record", R"({"versionDataList": [1]})" },
        { "empty", "" },
        { "cut short", R"({"versionDataList": [{"Idx": 1, "Vers)" },
    };
    HoldVersionOne();
    for (const auto& [why, record] : records) {
        SCOPED_TRACE(why);
        files->WriteAtomic(std::string(CDNManager::versionFile), record);
        // With no server to ask, the record alone decides what this start can use.
        UseDownServer();
        EXPECT_NO_THROW(Start());
        EXPECT_FALSE(AssetBundleManager::Instance().jsonAssetBundle.has_value());
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure, and
        // some of them run to hundreds of thousands of characters or more.
        EXPECT_TRUE(*Record() == record) << "left byte for byte";
    }

    UseServer(port);
    // Writes a good record by hand. The package file from HoldVersionOne is still cached, so
    // version 1 serves again without a download.
    files->WriteAtomic(std::string(CDNManager::versionFile),
                       R"({"versionDataList":[{"Idx":1,"Version":1,"Path":"pack-1.json"}]})");
    const std::string before = *Record();
    Global::OverrideProjectSetting("checkGameInfo", true);
    const std::vector<std::pair<const char*, std::string>> answers {
        { "nested deep", nested },
        { "nested without end", "[" + std::string(deep, '{') },
        { "a version that is a number", R"([{"Build_Version": 2}])" },
        { "a list of lists", R"([[{"Build_Version": "2.0"}]])" },
        { "empty", "" },
        { "cut short", R"([{"Build_Version": "2.)" },
    };
    for (const auto& [why, answer] : answers) {
        SCOPED_TRACE(why);
        Serve(kGameInfo, answer);
        // The same answer goes to both addresses, so the reader of the game info and that of the
        // patch list each have to cope with it.
        Serve(kPatch, answer);
        EXPECT_NO_THROW(Start());
        EXPECT_FALSE(CDNManager::GameInfo.has_value());
        EXPECT_FALSE(CDNManager::ExistNewBuildVersion);
        EXPECT_EQ(LoadedStage(), 1);
        EXPECT_EQ(*Record(), before);
    }
}

TEST_F(ContentServerTest, TheVersionCheckFlagsAnyDifferenceAndNothingElse)
{
    Global::OverrideProjectSetting("checkGameInfo", true);
    // An empty list offers no package, which leaves the version check as the only thing under
    // test.
    Serve(kPatch, "[]");
    // Installed version, published version and whether the difference is flagged. An older
    // published version counts as much as a newer one. 1.2 equals 1.2.0 because a missing part
    // counts as 0. If either side cannot be read as numbers, nothing is flagged.
    const std::vector<std::tuple<const char*, const char*, bool>> cases {
        { "1.2.3", "1.2.3", false },
        { "1.2.3", "1.2.4", true },
        { "1.2.3", "1.2.2", true },
        { "1.2", "1.2.0", false },
        { "1.2.3", "1.2.x", false },
        { "", "1.2.3", false },
    };
    for (const auto& [installed, published, flagged] : cases) {
        SCOPED_TRACE(std::string(installed) + " / " + published);
        device.version = installed;
        // The second entry's version 0 differs from every installed one, so reading it instead of
        // the first would raise a false flag.
        Serve(
            kGameInfo, std::string(R"([{"Build_Version": ")") + published + R"("}, {"Build_Version": "0"}])");
        EXPECT_NO_THROW(Start());
        EXPECT_EQ(CDNManager::ExistNewBuildVersion, flagged);
        ASSERT_TRUE(CDNManager::GameInfo.has_value());
        EXPECT_EQ(CDNManager::GameInfo->Build_Version, published);
    }
    // Without the build flag nobody asks.
    Global::OverrideProjectSetting("checkGameInfo", false);
    // The count so far; the start without the flag must not add to it.
    const int asked = Hits(kGameInfo);
    Start();
    EXPECT_EQ(Hits(kGameInfo), asked);
    EXPECT_FALSE(CDNManager::ExistNewBuildVersion);
}

TEST_F(ContentServerTest, CompareVersionIsNumericAndRefusesWhatIsNotNumbers)
{
    // 1.10 beats 1.9 because the parts are compared as numbers; as text it would lose. A part may
    // go up to 65535, so 65536 gives no result rather than a wrapped one. Empty parts, signs and
    // letters give none either, and neither does an empty version.
    const std::vector<std::tuple<const char*, const char*, std::optional<int>>> cases {
        { "1.10", "1.9", 1 },
        { "1.9", "1.10", -1 },
        { "1.2", "1.2.0.0", 0 },
        { "1.2", "1.2.1", -1 },
        { "1.2.1", "1.2", 1 },
        { "65535", "65535", 0 },
        { "65536", "1", std::nullopt },
        { "1..2", "1.2", std::nullopt },
        { "1.2.", "1.2", std::nullopt },
        { "-1", "1", std::nullopt },
        { "1.2a", "1.2", std::nullopt },
        { "+1", "1", std::nullopt },
        { "", "", std::nullopt },
    };
    for (const auto& [a, b, expected] : cases)
        EXPECT_EQ(CDNManager::CompareVersion(a, b), expected) << a << " vs " << b;
}

TEST_F(ContentServerTest, WithDataFromTheBuildOrNoServerNothingIsAskedAndTheRecordStays)
{
    HoldVersionOne();
    const std::string before = *Record();
    const int asked = Hits(kPatch);
    // Tells the start-up to use the tables of the build. It must then neither ask the server nor
    // load the cached package, but the record has to survive for the time the setting is turned
    // back.
    Global::OverrideProjectSetting("jsonDataFromLocal", true);
    Start();
    EXPECT_EQ(Hits(kPatch), asked);
    EXPECT_FALSE(AssetBundleManager::Instance().jsonAssetBundle.has_value());
    EXPECT_EQ(*Record(), before);

    // With no address set the cached package of the recorded version still serves.
    Global::OverrideProjectSetting("jsonDataFromLocal", false);
    // Resetting the settings removes the server's address altogether, which is a different case
    // from a server that is down.
    GameSettings::Reset();
    Start();
    EXPECT_EQ(Hits(kPatch), asked);
    EXPECT_EQ(LoadedStage(), 1);
}

TEST(ContentSettingsTest, TheAddressGetsItsSchemeAndOnlyWebSchemesAreTaken)
{
    // This suite has no fixture, so it silences the log itself and has to undo that, and its
    // settings, at the end.
    Log::SetQuiet(true);
    // An address without a scheme gets https, while a given http is kept. The closing slash goes,
    // because the request paths begin with one. Any other scheme ends as an empty address, the
    // same as if none had been set.
    const std::vector<std::pair<const char*, const char*>> cases {
        { "", "" },
        { "data.example.org", "https://data.example.org" },
        { "data.example.org/", "https://data.example.org" },
        { "http://127.0.0.1:8080/", "http://127.0.0.1:8080" },
        { "https://data.example.org/base", "https://data.example.org/base" },
        { "file:///etc", "" },
        { "ftp://data.example.org", "" },
    };
    for (const auto& [set, base] : cases) {
        GameSettings::Set(GameSettings::contentServer, set);
        EXPECT_EQ(CDNManager::BaseAddress(), base) << set;
    }
    GameSettings::Reset();
    // The unknown "colour" does not make the whole text fail, so the known key beside it is still
    // taken. Set is stricter and refuses the same key below.
    EXPECT_TRUE(GameSettings::LoadText(R"({"contentServer": "data.example.org", "colour": "red"})", "s"));
    EXPECT_EQ(GameSettings::Get(GameSettings::contentServer), "data.example.org");
    EXPECT_FALSE(GameSettings::LoadText(R"(["contentServer"])", "s"));
    EXPECT_FALSE(GameSettings::LoadText(R"({"contentServer": )" + std::string(kDeep, '['), "s"));
    EXPECT_FALSE(GameSettings::Set("colour", "red"));
    // Neither the two refused texts nor the refused key may disturb the address that was loaded
    // before them.
    EXPECT_EQ(GameSettings::Get(GameSettings::contentServer), "data.example.org");
    GameSettings::Reset();
    Log::SetQuiet(false);
}

} // namespace
} // namespace tov

namespace tov {
namespace {

// The reason a package is refused goes to the log: a table's name, which the package chooses,
// is quoted only in a short excerpt.
TEST(DataPackageTest, ARefusalQuotesOnlyTheStartOfALongTableName)
{
    const std::string name(5000, 'T');
    // Two different refusals that both name the table: a value that is no list, and a list whose
    // row is no record.
    for (const std::string& package : {"{\"" + name + "\": 1}", "{\"" + name + "\": [1]}"}) {
        std::string why;
        EXPECT_FALSE(DataPackage::Read(package, why));
        EXPECT_NE(why.find("TTTT..."), std::string::npos) << why.substr(0, 100);
        // The name alone has 5000 characters, so a reason shorter than 120 cannot contain it
        // whole.
        EXPECT_LT(why.size(), 120u);
    }
}

}  // namespace
}  // namespace tov
