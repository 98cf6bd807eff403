/*
 * Runs the game in a forked child process, kills that process with SIGKILL, and starts the game
 * again in the parent on the same data directory. The save file is the only state the two runs
 * share; a pipe tells the parent when the child has played long enough. The parent reads the file
 * after the kill and again after its own game has closed, and compares the time stamps in them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "foundation/save/DataManager.h"
#include "foundation/util/SUtil.h"

namespace tov {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr double kStart = 1'800'000'000;
constexpr float kFrame = 1.f / 30;
constexpr double kAwaySeconds = 1000;
constexpr int kLoadFrames = 300;

// Steps the game until its save is loaded, for at most 300 frames of 1/30 s, which is 10 seconds
// of game time. Returns null if creation fails or the save is still not loaded by then.
std::unique_ptr<GameApp> StartGame(AppOptions options)
{
    auto app = GameApp::Create(options, BuildGameScene);
    if (!app)
        return nullptr;
    ConnectGameScene(*app);
    for (int i = 0; i < kLoadFrames && !DataManager::Instance().loadedJson(); ++i)
        app->RunFrame(kFrame, false);
    return DataManager::Instance().loadedJson() ? std::move(app) : nullptr;
}

Json SavedFile(const fs::path& dataDir)
{
    std::ifstream in(dataDir / DataManager::savePath);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Positive when the first argument is the later time; -1 when no interval can be worked out.
double SecondsBetween(const Json& later, const Json& earlier)
{
    const auto span = SUtil::GetTimeInterval(std::string(later), std::string(earlier));
    return span ? std::chrono::duration<double>(*span).count() : -1;
}

// The game is killed without warning half a minute into play; the next start finds the progress of
// the last periodic write and credits only the time since that write as time away.
TEST(KilledMidPlay, RestartsFromTheLastPeriodicWrite)
{
    const fs::path dataDir = fs::temp_directory_path() / ("tov-killed-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    AppOptions options;
    options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
    options.dataDir = dataDir.string();
    options.size = {270, 480};
    options.vsync = false;
    options.now = kStart;

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto app = StartGame(options);
        if (!app)
            ::_exit(1);
        // Changed in memory only, so it can reach the file only through a write made while the
        // frames below run.
        DataManager::GetSaveData().gameSaveData.Stage = 4;
        // One second more than the write period, so that a periodic write falls within these
        // frames.
        const int frames = int((DataManager::autoSaveSeconds + 1) / kFrame);
        for (int i = 0; i < frames; ++i)
            app->RunFrame(kFrame, false);
        const char done = 1;
        // The child then keeps running until it is killed, so its app is never destroyed and
        // writes nothing on closing.
        [[maybe_unused]] const auto told = ::write(ready[1], &done, 1);
        while (true)
            app->RunFrame(kFrame, false);
    }
    ::close(ready[1]);
    char done = 0;
    // Blocks until the child's byte arrives. If the child exits early, read returns 0, because the
    // parent has closed its own write end.
    const bool played = ::read(ready[0], &done, 1) == 1;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ASSERT_TRUE(played) << "the first run did not reach play";

    const Json killed = SavedFile(dataDir);
    const Json& access = killed["userSaveData"]["accessData"];
    EXPECT_EQ(killed["gameSaveData"]["Stage"], 4);
    EXPECT_NEAR(SecondsBetween(access["QuitTime"], access["EnterTime"]), DataManager::autoSaveSeconds, 1);

    options.now = kStart + kAwaySeconds;
    {
        auto app = StartGame(options);
        ASSERT_TRUE(app);
        const SaveData& save = DataManager::GetSaveData();
        EXPECT_EQ(save.userSaveData.UUID, std::string(killed["userSaveData"]["UUID"]));
        EXPECT_EQ(save.gameSaveData.Stage, 4);
        // The clock restarts 1000 s after the first start, and the write came one period after it,
        // so the time away is 1000 s less that period.
        const double away = SecondsBetween(Json(save.userSaveData.accessData.EnterTime), access["QuitTime"]);
        EXPECT_NEAR(away, kAwaySeconds - DataManager::autoSaveSeconds, 1);
    }
    // Closing the game writes the file once more, with the moment of leaving.
    const Json quit = SavedFile(dataDir)["userSaveData"]["accessData"];
    const double stampedAfter = SecondsBetween(quit["QuitTime"], access["QuitTime"]);
    EXPECT_GT(stampedAfter, kAwaySeconds - DataManager::autoSaveSeconds);
    fs::remove_all(dataDir);
}

}  // namespace
}  // namespace tov
