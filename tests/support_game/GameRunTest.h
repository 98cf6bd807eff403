#pragma once
// A fixture that runs the whole game as a player would start it: on a data folder of its own, with the
// packaged assets, on a virtual clock, one frame after another.
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "foundation/game/GameManager.h"

namespace tov {

/// How the tests start the whole game: the packaged assets (where the build put them), the data
/// folder, no waiting for the screen, and the virtual clock at `now`.
inline AppOptions TestGameOptions(const std::filesystem::path& dataDir, double now)
{
    AppOptions options;
    options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
    options.dataDir = dataDir.string();
    options.vsync = false;
    options.now = now;
    return options;
}

class GameRunTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    /// Long enough for start-up to reach the main screen, the title's own animation included.
    static constexpr float kStartSeconds = 3;
    /// A Tuesday in 2023, away from the weekend's live events.
    static constexpr double kTuesday = 1.7e9;

    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  ("tovaline-" + std::string(test->test_suite_name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override
    {
        app.reset();
        std::filesystem::remove_all(dataDir);
    }

    /// Starts the game afresh on the data folder and plays until the main screen is up; a locale
    /// stands for the desktop's language.
    void Start(double now = kTuesday, const std::string& locale = "")
    {
        Log::ClearErrors();
        app.reset();
        AppOptions options = TestGameOptions(dataDir, now);
        options.locale = locale;
        app = GameApp::Create(options, BuildGameScene);
        ASSERT_TRUE(app);
        if (onCreated)
            onCreated();
        Run(kStartSeconds);
        ASSERT_EQ(GameManager::GetGameState(), GameState::Playing);
    }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += kFrame)
            app->RunFrame(kFrame, false);
    }
    /// The phone's back key, pressed and let go.
    void Back()
    {
        app->Inject({InputEvent::Kind::KeyDown, {}, 0, "Escape"});
        app->RunFrame(kFrame, false);
        app->Inject({InputEvent::Kind::KeyUp, {}, 0, "Escape"});
        app->RunFrame(kFrame, false);
    }

    std::filesystem::path dataDir;
    std::unique_ptr<GameApp> app;
    /// Runs once the game's scene is made, before its first frame.
    std::function<void()> onCreated;
};

}  // namespace tov
