#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "commerce/challenge/ChallengePanel.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "foundation/data/Global.h"
#include "foundation/debug/CheatUI.h"
#include "foundation/effects/ChallengeIconEffect.h"
#include "foundation/effects/EffectManager.h"
#include "foundation/effects/GemEffect.h"
#include "foundation/save/DataManager.h"
#include "foundation/ui/UIHandler.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 30;
constexpr int kLoadFrames = 300;
/// Well inside a gem's flight, which lands about 1.9 s after it was taken.
constexpr float kMidFlight = 1.2f;
constexpr int64_t kGems = 25;

/// The whole game on a data folder of its own, with the scene's departures wired as the app does.
class EffectCreditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataDir = fs::temp_directory_path() / ("tov-effects-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
        options.dataDir = dataDir.string();
        options.size = {270, 480};
        options.vsync = false;
    }
    void TearDown() override
    {
        app.reset();
        Global::OverrideProjectSetting("isTestingLogicEnabled", true);
        fs::remove_all(dataDir);
    }

    bool Start()
    {
        app = GameApp::Create(options, BuildGameScene);
        if (!app)
            return false;
        ConnectGameScene(*app);
        return Load();
    }
    bool Load()
    {
        for (int i = 0; i < kLoadFrames && !DataManager::Instance().loadedJson(); ++i)
            app->RunFrame(kFrame, false);
        return DataManager::Instance().loadedJson();
    }
    void Play(float seconds)
    {
        for (float t = 0; t < seconds; t += kFrame)
            app->RunFrame(kFrame, false);
    }
    void FlyGem()
    {
        EffectManager& effects = EffectManager::Instance();
        GemEffect* gem = EffectManager::UIPop<GemEffect>({300, 300}, &effects.effectCanvas->transform());
        ASSERT_TRUE(gem);
        gem->Set({900, 1800}, kGems, "CraftingTableUpgrade");
        Play(kMidFlight);
        ASSERT_EQ(effects.InUse(), 1u) << "still flying";
    }
    int64_t GemsInFile() const
    {
        std::ifstream in(dataDir / DataManager::savePath);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str())["userSaveData"]["Gem"].get<int64_t>();
    }

    fs::path dataDir;
    AppOptions options;
    std::unique_ptr<GameApp> app;
};

// Going to the background, reloading the scene or quitting while a gem flies keeps the gem in the
// save file; when play goes on, its landing adds nothing more.
TEST_F(EffectCreditTest, AGemInFlightIsSavedWhenTheGameLeaves)
{
    ASSERT_TRUE(Start());
    FlyGem();
    app->GoToBackground(60);
    EXPECT_EQ(GemsInFile(), kGems);
    Play(2);
    EXPECT_EQ(DataManager::GetSaveData().userSaveData.Gem, kGems) << "the landing pays nothing more";

    FlyGem();
    ReloadGameScene(app->scene());
    ASSERT_TRUE(Load());
    EXPECT_EQ(DataManager::GetSaveData().userSaveData.Gem, 2 * kGems) << "the rebuilt scene reads it back";

    FlyGem();
    app.reset();
    EXPECT_EQ(GemsInFile(), 3 * kGems);
}

// The challenge's reward icon lands on the event-money counter, which kicks as it arrives and
// settles back to its size; the icon goes back to its pool.
TEST_F(EffectCreditTest, TheChallengeIconKicksTheEventMoneyCounterAsItLands)
{
    ASSERT_TRUE(Start());
    Play(3);
    auto* challenge = UIHandler::GetPanel<ChallengePanel>();
    ASSERT_TRUE(challenge && challenge->eventMoneyRect);
    Transform& counter = *challenge->eventMoneyRect;
    EffectManager& effects = EffectManager::Instance();
    auto* icon = EffectManager::UIPop<ChallengeIconEffect>({300, 300}, &effects.effectCanvas->transform());
    ASSERT_TRUE(icon);
    icon->Set(EffectManager::ScreenPoint(counter), 3);
    float largest = 1;
    for (float t = 0; t < 3; t += kFrame) {
        app->RunFrame(kFrame, false);
        largest = std::max(largest, counter.localScale().x);
    }
    EXPECT_GT(largest, 1.01f) << "the counter kicked";
    EXPECT_FLOAT_EQ(counter.localScale().x, 1);
    EXPECT_EQ(effects.InUse(), 0u);
}

// The game scene carries the testers' overlay in a test build and nothing of it in a player's.
TEST_F(EffectCreditTest, TheOverlayIsBuiltInTestBuildsOnly)
{
    for (const bool testBuild : {true, false}) {
        Global::OverrideProjectSetting("isTestingLogicEnabled", testBuild);
        ASSERT_TRUE(Start());
        EXPECT_EQ(app->scene().FindObjectOfType<CheatUI>(true) != nullptr, testBuild);
        bool named = false;
        app->scene().ForEach([&named](GameObject& o) { named = named || o.name == "CheatUI"; }, true);
        EXPECT_EQ(named, testBuild);
        app.reset();
    }
}

}  // namespace
}  // namespace tov
