#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include "app/game/CharacterCast.h"
#include "app/game/CharactersScene.h"
#include "app/game/GameApp.h"
#include "app/game/GameScene.h"
#include "app/game/ShowcaseScene.h"
#include "commerce/ads/AdManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/skeleton/Skin.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"
#include "foundation/main/GuideMessage.h"
#include "foundation/main/GuideUI.h"
#include "engine/ui/Text.h"
#include "foundation/main/InGamePanel.h"
#include "foundation/save/DataManager.h"
#include "foundation/startup/NextStagePanel.h"
#include "world/stage/Area.h"
#include "world/stage/Stage.h"
#include "world/stage/StageManager.h"
#include "foundation/startup/TitlePanel.h"
#include "foundation/ui/UIHandler.h"
#include "foundation/util/SUtil.h"
#include "progression/visitcat/VisitCatPopup.h"
#include "services/settings/GameQuitPopup.h"
#include "world/upgrade/UpgradePopup.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60;

class StartUpTest : public ::testing::Test {
protected:
    void Start(GameApp::SceneBuilder build, const std::function<void(const fs::path&)>& prepare = {})
    {
        Log::ClearErrors();
        dataDir = fs::temp_directory_path() / ("tovaline-startup-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        if (prepare)
            prepare(dataDir);
        AppOptions options;
        options.assetDir = std::getenv("TOVALINE_ASSETS") ? std::getenv("TOVALINE_ASSETS") : "";
        options.dataDir = dataDir.string();
        options.vsync = false;
        options.now = 1.7e9;
        app = GameApp::Create(options, std::move(build));
        ASSERT_TRUE(app);
    }
    void TearDown() override
    {
        app.reset();
        fs::remove_all(dataDir);
    }
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += kFrame)
            app->RunFrame(kFrame, false);
    }
    void Press(const std::string& key)
    {
        app->Inject({InputEvent::Kind::KeyDown, {}, 0, key});
        Run(kFrame);
    }
    fs::path dataDir;
    std::unique_ptr<GameApp> app;
};

TEST_F(StartUpTest, TheBackKeyOnTheTitleAsksWhetherToQuitWhileStartUpGoesOn)
{
    Start(BuildGameScene);
    Run(0.1f);
    ASSERT_TRUE(DataManager::Instance().loadedJson());
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<TitlePanel>());
    Press("Escape");
    Run(0.6f);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), UIHandler::GetPopup<GameQuitPopup>());
    Press("Escape");
    Run(0.3f);
    EXPECT_EQ(UIHandler::GetCurrentPopup(), nullptr);
    EXPECT_FALSE(UIHandler::GetPopup<GameQuitPopup>()->gameObject().activeSelf());
    // Start-up went on behind the question: the main screen opens and the stage is played.
    Run(3);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    EXPECT_EQ(GameManager::GetGameState(), GameState::Playing);
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myMoney,
              std::to_string(Global::GetDefineIntValue("START_COIN")));
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

// With neither the save file nor its backup readable the game starts afresh, keeps the broken
// file, and says so once on the main screen.
TEST_F(StartUpTest, AnUnreadableSaveWithoutBackupIsKeptAndThePlayerIsToldOnce)
{
    Start(BuildGameScene, [](const fs::path& dir) {
        fs::create_directories(dir / DataManager::saveFolder);
        std::ofstream(dir / DataManager::savePath) << "{\"userSaveData\": {\"UUID\": ";
    });
    Run(4);
    ASSERT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    const GuideUI* toast = GuideMessage::View();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->guideText, nullptr);
    EXPECT_EQ(toast->guideText->text(), Global::GetLocalData(DataManager::resetNotice));
    EXPECT_EQ(DataManager::Instance().TakeNotice(), "") << "the notice is shown once";
    int broken = 0;
    for (const auto& entry : fs::directory_iterator(dataDir / DataManager::saveFolder))
        broken += entry.path().filename().string().starts_with("NolvarGames_SaveData.json.broken-");
    EXPECT_EQ(broken, 1);
}

// The player's game hurries start-up (frames of logic alone after each drawn frame): it takes the
// same steps in the same order as at one frame a step, and a broken save still gets its message
// and is kept, not written over.
TEST_F(StartUpTest, HurriedStartUpTakesTheSameStepsAndStillKeepsABrokenSave)
{
    const auto brokenSave = [](const fs::path& dir) {
        fs::create_directories(dir / DataManager::saveFolder);
        std::ofstream(dir / DataManager::savePath) << "{\"userSaveData\": {\"UUID\": ";
    };
    const auto keptBroken = [this] {
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(dataDir / DataManager::saveFolder))
            kept += entry.path().filename().string().starts_with("NolvarGames_SaveData.json.broken-");
        return kept;
    };
    std::vector<std::string> plain, hurried;
    Start(BuildGameScene, brokenSave);
    StageManager::Instance().stepObserver = [&plain](const char* step) { plain.emplace_back(step); };
    Run(4);
    ASSERT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    app.reset();

    Start(BuildGameScene, brokenSave);
    ConnectGameScene(*app);
    StageManager::Instance().stepObserver = [&hurried](const char* step) { hurried.emplace_back(step); };
    // The title comes up and starts the game a frame or two in.
    for (int frame = 0; frame < 10 && !GameManager::IsStartUpStepping(); ++frame)
        app->RunFrame(kFrame, false);
    ASSERT_TRUE(GameManager::IsStartUpStepping());
    auto last = std::chrono::steady_clock::now();
    EXPECT_GT(app->Hurry(last, std::chrono::seconds(60)), 0);
    // One drawn frame took start-up to the title's own second, which is not hurried.
    EXPECT_FALSE(GameManager::IsStartUpStepping());
    EXPECT_FALSE(GameManager::IsStartUpFinished());
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<TitlePanel>());
    EXPECT_EQ(app->Hurry(last, std::chrono::seconds(1)), 0);
    Run(2);
    ASSERT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    EXPECT_TRUE(GameManager::IsStartUpFinished());
    EXPECT_FALSE(hurried.empty());
    EXPECT_EQ(hurried, plain);
    const GuideUI* toast = GuideMessage::View();
    ASSERT_NE(toast, nullptr);
    ASSERT_NE(toast->guideText, nullptr);
    EXPECT_EQ(toast->guideText->text(), Global::GetLocalData(DataManager::resetNotice));
    EXPECT_EQ(keptBroken(), 1);
}

// The save-time text of a moment: its ticks since year 1 with the mark of a local time, as the
// save file holds them.
std::string SaveTimeAt(double utcSeconds)
{
    constexpr int64_t ticksPerSecond = 10'000'000;
    constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
    const auto ticks = uint64_t(unixEpochTicks + int64_t(utcSeconds) * ticksPerSecond);
    return std::to_string(int64_t(ticks | (uint64_t{1} << 63)));
}

// The time away is taken from the last departure written in the file to this start: never
// negative, and nothing when the departure does not read.
TEST_F(StartUpTest, TheTimeAwayRunsFromTheSavedDepartureToThisStart)
{
    constexpr double kNow = 1.7e9;
    struct Case {
        const char* name;
        std::string quitTime;
        double expectedSeconds;
    };
    const Case cases[] = {
        {"an hour away", SaveTimeAt(kNow - 3600), 3600},
        {"a departure after this start (the clock went back)", SaveTimeAt(kNow + 60), 0},
        {"a departure that does not read", "soon", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(BuildGameScene, [&](const fs::path& dir) {
            fs::create_directories(dir / DataManager::saveFolder);
            std::ofstream(dir / DataManager::savePath)
                << R"({"userSaveData": {"accessData": {"QuitTime": ")" << c.quitTime << R"("}}})";
        });
        Run(0.1f);
        EXPECT_NEAR(GameManager::Instance().passedTime, c.expectedSeconds, 1);
        app.reset();
    }
}

TEST_F(StartUpTest, TheShowcaseCatsWalkInTheirOwnSkins)
{
    Start(BuildShowcaseScene);
    std::vector<SkeletonRenderer*> cats;
    app->scene().Root().GetComponentsInChildren(cats);
    ASSERT_EQ(cats.size(), 2u);
    const float startX = cats[0]->transform().localPosition().x;
    Run(2);
    EXPECT_NE(cats[0]->transform().localPosition().x, startX);
    EXPECT_NE(cats[0]->skeleton().skin(), cats[1]->skeleton().skin());
    EXPECT_EQ(cats[0]->state().GetCurrent(0)->animation->name, "walk");
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(StartUpTest, TheCharactersScenePlaysEveryAnimationOfEveryBodyAndGuest)
{
    Start(BuildCharactersScene);
    Run(1);
    std::vector<SkeletonRenderer*> bodies;
    app->scene().Root().GetComponentsInChildren(bodies);
    ASSERT_EQ(bodies.size(), CatBodies().size() * kCatAnimations.size() +
                                 GuestKinds().size() * kGuestAnimations.size());
    std::set<std::string> played;
    for (SkeletonRenderer* body : bodies)
        played.insert(body->state().GetCurrent(0)->animation->name);
    for (std::string_view name : kCatAnimations)
        EXPECT_TRUE(played.contains(std::string(name))) << name;
    for (std::string_view name : kGuestAnimations)
        EXPECT_TRUE(played.contains(std::string(name))) << name;
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

}  // namespace
}  // namespace tov

namespace tov {
namespace {

// Watching more videos than this puts the remove-ads offer on the main screen.
constexpr int kViewsBeforeTheOffer = 3;
// Longer than any ad card counts down.
constexpr float kLongestCardSeconds = 8;

class StageChangeTest : public StartUpTest {
protected:
    void Play()
    {
        Start(BuildGameScene);
        Run(3);
        ASSERT_EQ(GameManager::GetGameState(), GameState::Playing);
    }
};

// Only a stage that has been played holds its furniture and waypoints: the next one is built from
// its file when the game moves on to it, and the one left keeps what it had.
TEST_F(StageChangeTest, AStageIsFurnishedWhenFirstPlayed)
{
    Play();
    StageManager& stages = StageManager::Instance();
    ASSERT_FALSE(stages.areaList.empty());
    ASSERT_GE(stages.areaList[0]->stageList.size(), 2u);
    Stage* first = stages.areaList[0]->stageList[0].get();
    Stage* second = stages.areaList[0]->stageList[1].get();
    EXPECT_EQ(stages.currentStage, first);
    EXPECT_TRUE(first->furnished);
    EXPECT_GT(first->WayRoot->children().size(), 0u);
    EXPECT_FALSE(second->furnished);
    EXPECT_TRUE(second->WayRoot->children().empty());
    const size_t firstWaypoints = first->WayRoot->children().size();
    GameManager::GameEnd(true);
    Run(3);
    ASSERT_EQ(stages.currentStage, second);
    EXPECT_TRUE(second->furnished);
    EXPECT_GT(second->WayRoot->children().size(), 0u);
    EXPECT_EQ(first->WayRoot->children().size(), firstWaypoints);
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(StageChangeTest, AForcedClearPaysOnceShowsTheNextStageAndRestartsTheCoins)
{
    Play();
    const int64_t gemsBefore = GameManager::GetGemAmount();
    GameManager::GetMoney(BigInt(5000), false);
    const StageData cleared = StageManager::Instance().currentStageData;
    GameManager::GameEnd(true);
    GameManager::GameEnd(true);  // a second press while the change runs does nothing
    Run(0.5f);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<NextStagePanel>());
    EXPECT_EQ(GameManager::GetGameState(), GameState::NotPlaying);
    Run(2.5f);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    EXPECT_EQ(GameManager::GetGameState(), GameState::Playing);
    EXPECT_EQ(StageManager::Instance().currentStageCount, 2);
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.Stage, 2);
    EXPECT_EQ(GameManager::GetMoneyAmount(), BigInt(Global::GetDefineIntValue("START_COIN")));
    if (cleared.Complete_Reward == 1)  // a gem reward, paid exactly once
        EXPECT_EQ(GameManager::GetGemAmount(), gemsBefore + cleared.Complete_Reward_Num);
}

// A tip picked up while the cleared stage is torn down pays that stage's coins, which once came back
// into the save and were carried into the next stage instead of its start coins.
TEST_F(StageChangeTest, APaymentDuringTheChangeDoesNotCarryCoinsIntoTheNextStage)
{
    Play();
    GameManager::GetMoney(BigInt(5000000), false);
    GameManager::GameEnd(true);
    Run(0.05f);
    ASSERT_EQ(GameManager::GetGameState(), GameState::NotPlaying);
    GameManager::GetMoney(BigInt(7000), false);
    Run(3);
    ASSERT_EQ(GameManager::GetGameState(), GameState::Playing);
    const int start = Global::GetDefineIntValue("START_COIN");
    EXPECT_EQ(GameManager::GetMoneyAmount(), BigInt(start));
    EXPECT_EQ(DataManager::GetSaveData().gameSaveData.myMoney, std::to_string(start));
}

// The very last stage pays its reward once and stays in play: there is no stage to change to.
TEST_F(StageChangeTest, ClearingTheLastStagePaysOnceAndStaysOnIt)
{
    Play();
    StageManager& stages = StageManager::Instance();
    stages.currentAreaCount = stages.totalAreaCount;
    stages.currentStageCount = stages.totalStageCount;
    ASSERT_TRUE(stages.CheckLastStage());
    const int64_t gemsBefore = GameManager::GetGemAmount();
    GameManager::GameEnd(true);
    GameManager::GameEnd(true);
    Run(3);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    EXPECT_EQ(GameManager::GetGameState(), GameState::Playing);
    EXPECT_EQ(stages.currentAreaCount, stages.totalAreaCount);
    EXPECT_EQ(stages.currentStageCount, stages.totalStageCount);
    EXPECT_TRUE(DataManager::GetSaveData().gameSaveData.isGetReward);
    const StageData& last = stages.currentStageData;
    if (last.Complete_Reward == 1)  // a gem reward, paid exactly once
        EXPECT_EQ(GameManager::GetGemAmount(), gemsBefore + last.Complete_Reward_Num);
}

// The main screen's remove-ads button follows the count of watched videos as soon as one pays.
TEST_F(StageChangeTest, APaidVideoRefreshesTheMainScreensOffers)
{
    Play();
    GameObject* removeAds = UIHandler::GetPanel<InGamePanel>()->gameObject().FindDeep("removeAdButton");
    ASSERT_NE(removeAds, nullptr);
    int& views = DataManager::GetSaveData().bmSaveData.bmUserData.rewardAdViewCount;
    views = kViewsBeforeTheOffer - 1;
    UIHandler::GetPanel<InGamePanel>()->PackageUpdate();
    ASSERT_FALSE(removeAds->activeSelf());
    AdManager::Instance().ShowReward("DoubleCoin", {}, false);
    Run(kLongestCardSeconds);
    EXPECT_EQ(views, kViewsBeforeTheOffer);
    EXPECT_TRUE(removeAds->activeSelf());
}

// Every change of coins, gems or the income rate reaches the screens that show them, open or not.
TEST_F(StageChangeTest, TheScreensCountersFollowEveryChange)
{
    Play();
    const auto label = [](UIBase* screen, const char* pill) -> std::string {
        GameObject* holder = screen ? screen->gameObject().FindDeep(pill) : nullptr;
        const Text* text = holder ? holder->GetComponentInChildren<Text>(true) : nullptr;
        return text ? text->text() : "(none)";
    };
    UpgradePopup* upgrades = UIHandler::GetPopup<UpgradePopup>();
    VisitCatPopup* seller = UIHandler::GetPopup<VisitCatPopup>();
    ASSERT_FALSE(upgrades->gameObject().activeSelf());
    GameManager::GetMoney(BigInt(1234), false);
    GameManager::GetGem(7, "Test");
    EXPECT_EQ(label(upgrades, "moneyPill"), SUtil::GetMoneyText(GameManager::GetMoneyAmount()));
    EXPECT_EQ(label(seller, "gemPill"), std::to_string(GameManager::GetGemAmount()));
    DataManager::GetSaveData().bmSaveData.shop.doubleCoinUser = true;
    GameManager::SetMoneyRate(1);
    EXPECT_EQ(label(upgrades, "moneyRateText"), "x2");
}

TEST_F(StageChangeTest, AnUnclearedStageIsNotEndedWithoutForce)
{
    Play();
    GameManager::GameEnd();
    Run(0.5f);
    EXPECT_EQ(UIHandler::GetCurrentPanel(), UIHandler::GetPanel<InGamePanel>());
    EXPECT_EQ(StageManager::Instance().currentStageCount, 1);
}

}  // namespace
}  // namespace tov
