// The whole game started against a content server of the test's own: the start-up data chain
// checks it, shows the step on the title's gauge and plays on the tables the package brings.
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "commerce/pass/BattlePassManager.h"
#include "foundation/game/GameManager.h"
#include "engine/core/Log.h"
#include "foundation/data/GameSettings.h"
#include "foundation/data/Global.h"
#include "foundation/save/DataManager.h"
#include "foundation/startup/ContentErrorPanel.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/data/DataTableManager.h"
#include "engine/asset/Resources.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/ui/UIPanel.h"
#include "foundation/ui/UIPopup.h"
#include "engine/core/GameObject.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>
#include <unistd.h>

namespace tov {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Wall-clock limit for the frame loops below. A chain that gets stuck then shows up as a failed
// expectation instead of a loop that never ends.
constexpr auto kHang = 20s;
constexpr float kFrame = 1.f / 60;

/// Lets a held answer go and stops the server however the test ends.
struct ServerStop {
    httplib::Server& server;
    std::thread& listener;
    std::atomic<bool>& release;
    // The order matters. The package handler spins until release is true, so it has to be let go
    // first, or the join could wait for a request that never finishes. The join itself is needed
    // because destroying a joinable std::thread terminates the program. The three references must
    // outlive this object, so the tests declare it after what it refers to.
    ~ServerStop()
    {
        release = true;
        server.stop();
        if (listener.joinable())
            listener.join();
    }
};

// The held package splits the test in two: while the handler waits, the gauge and the visible
// screens are checked; once it is released, the loaded table and the cached file are.
TEST(ContentChain, TheTitleWaitsForThePackageAndThenPlaysOnItsTables)
{
    // The process id keeps runs side by side out of each other's folder. The removal clears what
    // an earlier run with the same id may have left, since a cached package would change what the
    // chain has to fetch.
    const fs::path data = fs::temp_directory_path() / ("tov-chain-" + std::to_string(::getpid()));
    fs::remove_all(data);
    std::atomic<bool> release = false;
    httplib::Server server;
    // The patch list and the package sit in the same served folder, and Path names the package in
    // it. Version 3 comes back at the end as the suffix of the cached file.
    server.Get("/casual/Tovaline/Json/Patch.json", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"([{"Idx": 1, "Version": 3, "Path": "tables-3.json"}])", "application/json");
    });
    // The package is held back until the test has looked at the gauge.
    server.Get("/casual/Tovaline/Json/tables-3.json", [&](const httplib::Request&, httplib::Response& r) {
        // This waits on a server thread, so the test thread goes on running frames meanwhile. Both
        // threads touch release, hence the atomic.
        while (!release)
            std::this_thread::sleep_for(1ms);
        r.set_content(R"({"LocalKey": [{"Key": "title_subtitle", "US": "From the server"},
                                       {"Key": "common_5", "US": "Loading"}]})",
            "application/json");
    });
    // Binding comes before the thread starts because the port, picked by the system, is needed for
    // the address below. listen_after_bind blocks until the server stops, so it gets a thread of
    // its own.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    // Stands before the first ASSERT, which leaves the function at once when it fails. The handler
    // is then still released and the listener joined.
    const ServerStop stop { server, listener, release };
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);
    // Set before the app is created, so that start-up already finds this server. The setting is
    // not tied to the app's lifetime, hence the Reset at the end.
    GameSettings::Set(GameSettings::contentServer, "http://127.0.0.1:" + std::to_string(port));

    AppOptions options;
    // getenv returns null for an unset variable, and a std::string cannot be built from null, so
    // the result is tested before it is used.
    options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
    options.dataDir = data.string();
    options.locale = "en";
    options.vsync = false;
    {
        // The inner scope ends the app before its cache file is looked for and its data folder is
        // deleted.
        auto app = GameApp::Create(options, BuildGameScene);
        ASSERT_TRUE(app);
        const auto giveUp = std::chrono::steady_clock::now() + kHang;
        // Runs frames until the condition holds or the deadline passes. Both waits share giveUp,
        // so time spent in the first is gone for the second. The sleep gives the download real
        // time, because a frame only advances the game by kFrame however fast it runs. The last
        // call of done() counts a condition that came true in the final frame.
        const auto frameUntil = [&](const std::function<bool()>& done) {
            while (!done() && std::chrono::steady_clock::now() < giveUp) {
                app->RunFrame(kFrame, false);
                std::this_thread::sleep_for(1ms);
            }
            return done();
        };
        auto* title = UIHandler::GetPanel<TitlePanel>();
        ASSERT_NE(title, nullptr);
        // The patch list has come, the package not yet: the gauge shows the check as done.
        EXPECT_TRUE(frameUntil([&] { return title->progress() > 0; }));
        // Still false for certain: the package's handler cannot answer before release is set.
        EXPECT_FALSE(DataManager::Instance().loadedJson());
        EXPECT_GT(title->progress(), 0.f);
        // Meanwhile the title is the one screen on show.
        for (const UIPanel* panel : UIHandler::Instance().panelList)
            EXPECT_EQ(panel->gameObject().activeSelf(), panel == title) << panel->Key();
        for (const UIPopup* popup : UIHandler::Instance().popupList)
            EXPECT_FALSE(popup->gameObject().activeSelf()) << popup->Key();
        release = true;
        // An ASSERT, because the text looked up next comes from the table this wait is for.
        ASSERT_TRUE(frameUntil([] { return DataManager::Instance().loadedJson(); }));
        // The value stands in the US column of the served row, which is the one read under the
        // "en" locale chosen above.
        EXPECT_EQ(Global::GetLocalData("title_subtitle"), "From the server");
    }
    EXPECT_TRUE(fs::exists(data / "ContentCache" / "jsondatapack.3"));
    GameSettings::Reset();
    fs::remove_all(data);
}

// A package whose pass table is broken is named in an error and refused before it is kept, and the
// game starts and plays on the packaged tables.
TEST(ContentChain, ABrokenPassTableIsNamedAndTheGamePlaysOnThePackagedOne)
{
    const fs::path data = fs::temp_directory_path() / ("tov-chain-pass-" + std::to_string(::getpid()));
    fs::remove_all(data);
    httplib::Server server;
    server.Get("/casual/Tovaline/Json/Patch.json", [](const httplib::Request&, httplib::Response& r) {
        r.set_content(R"([{"Idx": 1, "Version": 4, "Path": "tables-4.json"}])", "application/json");
    });
    server.Get("/casual/Tovaline/Json/tables-4.json", [](const httplib::Request&, httplib::Response& r) {
        // Area holds the word "one" where a number is expected. This is the package's only table,
        // so nothing else in it can cause the refusal.
        r.set_content(R"({"AreaPassReward": [{"Area": "one", "Stage": 1, "Free_Item_Count": 10}]})",
                      "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    // No handler waits in this test. The flag exists because ServerStop needs one to refer to, and
    // starts out true.
    std::atomic<bool> release = true;
    const ServerStop stop { server, listener, release };
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);
    GameSettings::Set(GameSettings::contentServer, "http://127.0.0.1:" + std::to_string(port));
    // The error list is shared by the whole process, so lines from earlier tests are dropped
    // before this one searches it.
    Log::ClearErrors();

    AppOptions options;
    options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
    options.dataDir = data.string();
    options.vsync = false;
    {
        auto app = GameApp::Create(options, BuildGameScene);
        ASSERT_TRUE(app);
        const auto giveUp = std::chrono::steady_clock::now() + kHang;
        const auto playing = [] { return GameManager::GetGameState() == GameState::Playing; };
        while (!playing() && std::chrono::steady_clock::now() < giveUp) {
            app->RunFrame(kFrame, false);
            std::this_thread::sleep_for(1ms);
        }
        // The loop also ends when time runs out, so the state is checked again here.
        EXPECT_EQ(GameManager::GetGameState(), GameState::Playing);
        const auto& errors = Log::Errors();
        EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& e) {
            return e.find("AreaPassReward") != std::string::npos;
        })) << "the broken table is named";
        // The refused package held no usable row, so a row found for these arguments has to come
        // from the tables shipped with the game.
        EXPECT_NE(BattlePassManager::Instance().GetPassRewardData(1, 0), nullptr)
            << "the packaged pass table serves";
        EXPECT_NE(BattlePassManager::Instance().GetPassBonusRewardData(1), nullptr)
            << "the packaged bonus table stands";
    }
    // The suffix would be the version from the patch list, 4. Its absence shows that the package
    // was checked before it was written.
    EXPECT_FALSE(fs::exists(data / "ContentCache" / "jsondatapack.4"));
    GameSettings::Reset();
    fs::remove_all(data);
}

// Broken tables shipped with the game end start-up: one error line and one screen name the table,
// the row and the key, and nothing is played on made-up stages.
TEST(ContentChain, ABrokenShippedTableEndsStartUpOnAScreenThatNamesIt)
{
    const fs::path data = fs::temp_directory_path() / ("tov-chain-broken-" + std::to_string(::getpid()));
    fs::remove_all(data);
    // Stands in for the reader of shipped tables and must be in place before the app is created.
    // Only Stage is replaced, so the one fault in play is the second row's Area of 9.
    DataTableManager::SetPackagedSource([](std::string_view name) -> std::optional<std::string> {
        if (name == "JsonDataFolder/Stage")
            return R"([{"Idx": 1, "Area": 1, "Stage": 1, "Max_FLevel": 25, "Food_Num": 2},
                       {"Idx": 2, "Area": 9, "Stage": 2, "Max_FLevel": 25, "Food_Num": 2}])";
        return Resources::ReadText(name);
    });
    Log::ClearErrors();
    AppOptions options;
    options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
    options.dataDir = data.string();
    options.vsync = false;
    // No content server is set up here, so the shipped tables are the ones that decide how
    // start-up ends.
    options.offline = true;
    {
        auto app = GameApp::Create(options, BuildGameScene);
        ASSERT_TRUE(app);
        auto* screen = UIHandler::GetPanel<ContentErrorPanel>();
        ASSERT_NE(screen, nullptr);
        // A fixed count, 180 frames or three seconds of game time, because the test shows that
        // something does not happen: a loop that waited for the error screen would stop too early
        // to see play begin after it.
        for (int frame = 0; frame < 180; ++frame)
            app->RunFrame(kFrame, false);
        // Table, row and key, then the reason. Rows count from 1, so the entry with Idx 2 is row
        // 2.
        const std::string fault = "Stage, row 2, Area: area 9 does not exist";
        EXPECT_TRUE(screen->gameObject().activeSelf());
        EXPECT_FALSE(UIHandler::GetPanel<TitlePanel>()->gameObject().activeSelf());
        // rfind with position 0 can only match at the very start, so this means "begins with" and
        // leaves room for more text after the fault.
        EXPECT_EQ(DataManager::Instance().ContentFault().rfind(fault, 0), 0u) << DataManager::Instance().ContentFault();
        const GameObject* text = screen->gameObject().Find("window/faultText");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetComponent<Text>()->text().rfind(fault, 0), 0u);
        EXPECT_FALSE(DataManager::Instance().loadedJson());
        EXPECT_EQ(GameManager::GetGameState(), GameState::NotPlaying);
        // Exactly one, so a fault reported again by a later step or frame fails the test. The
        // count relies on the errors having been cleared above.
        EXPECT_EQ(std::ranges::count_if(Log::Errors(), [&](const std::string& e) {
            return e.find(fault) != std::string::npos;
        }), 1);
    }
    // The source is set for the whole process, so it is taken out again before other tests start a
    // game.
    DataTableManager::SetPackagedSource(nullptr);
    fs::remove_all(data);
}

} // namespace
} // namespace tov
