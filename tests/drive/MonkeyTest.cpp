// The monkey plays a few minutes of the whole game on its own: nothing it does may break the game,
// log an error or end it, and one seed makes one run.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "Driver.h"
#include "engine/core/Log.h"
#include "foundation/debug/CheatUI.h"
#include "engine/core/Scene.h"
#include "engine/render/Letterbox.h"
#include "support_game/GameRunTest.h"

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

class MonkeyTest : public GameRunTest {
protected:
    /// A fresh game on the seed, through the driver, up to the main screen.
    void StartSeeded(uint64_t seed)
    {
        driver.reset();
        app.reset();
        std::filesystem::remove_all(dataDir);
        Log::ClearErrors();
        AppOptions options = TestGameOptions(dataDir, kTuesday);
        options.seed = seed;
        auto game = GameApp::Create(options, BuildGameScene);
        ASSERT_TRUE(game);
        ConnectGameScene(*game);
        driver = std::make_unique<Driver>(std::move(game), 1 / kFrame);
        Drive("ready");
    }
    void TearDown() override
    {
        driver.reset();
        GameRunTest::TearDown();
    }
    Json Drive(const std::string& line)
    {
        Json answer = driver->Run(line);
        EXPECT_TRUE(answer.value("ok", false)) << line << ": " << answer.dump();
        return answer;
    }

    std::unique_ptr<Driver> driver;
};

TEST_F(MonkeyTest, AFewMinutesOnTwoSeedsLeaveTheGameWholeAndAnswering)
{
    for (const uint64_t seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StartSeeded(seed);
        const Json run = Drive("monkey 240");
        EXPECT_NEAR(run.value("gameSeconds", 0.0), 240, 0.1);
        int moves = 0;
        for (const auto& [kind, count] : run["moves"].items())
            moves += count.get<int>();
        // A move every few seconds at least: a monkey that stalls on one screen makes far fewer.
        EXPECT_GE(moves, 60) << run.dump();
        EXPECT_GT(run["moves"]["tap"].get<int>(), run["moves"]["tapAnywhere"].get<int>())
            << "aimed mostly at live controls";
        EXPECT_EQ(run["errors"], Json::array());
        // It never said yes to quitting; the game plays on and takes commands.
        EXPECT_FALSE(driver->quitting());
        const Json state = Drive("state");
        EXPECT_EQ(state["errors"], Json::array()) << state["errors"].dump();
        EXPECT_TRUE(state["panel"].is_string());
        Drive("wait 2");
        Drive("key Escape");
        EXPECT_FALSE(Drive("ui")["items"].empty());
        // The testers' overlay is back once the monkey is done.
        const CheatUI* overlay = Scene::Current()->FindObjectOfType<CheatUI>(true);
        EXPECT_TRUE(overlay == nullptr || overlay->gameObject().activeSelf());
    }
}

// The quit question comes up again and again; the monkey closes it every way but by saying yes.
TEST_F(MonkeyTest, NeverConfirmsTheQuit)
{
    StartSeeded(3);
    for (int round = 0; round < 25; ++round) {
        Drive("show GameQuitPopup");
        Drive("monkey 4");
        ASSERT_FALSE(driver->quitting()) << "round " << round;
    }
}

// A button takes touches a little beyond its face: the monkey keeps its finger off the whole of
// what the hit test gives the quit button, and only off that.
TEST_F(MonkeyTest, KeepsOffAllTheQuitButtonTakesTouchesOn)
{
    StartSeeded(1);
    const glm::vec2 middle{270, 480};
    EXPECT_FALSE(Reaches(Letterbox::Current(), middle, QuittingButtons())) << "no question, nothing to avoid";
    Drive("key Escape");
    Drive("wait 2");
    Rect quit, stay;
    const Json items = Drive("ui")["items"];
    for (const Json& item : items) {
        const Rect r{item["rect"][0], item["rect"][1], item["rect"][2], item["rect"][3]};
        if (item["path"] == "GameQuitPopup/quitButton")
            quit = r;
        if (item["path"] == "GameQuitPopup/cancelButton")
            stay = r;
    }
    ASSERT_GT(quit.w, 0);
    const auto buttons = QuittingButtons();
    const Letterbox& box = Letterbox::Current();
    EXPECT_TRUE(Reaches(box, quit.center(), buttons));
    // Just above the face, where the button still takes a touch.
    EXPECT_TRUE(Reaches(box, {quit.center().x, quit.y - 3}, buttons));
    EXPECT_FALSE(Reaches(box, stay.center(), buttons));
    EXPECT_FALSE(Reaches(box, {quit.center().x, quit.y - 60}, buttons));
}

TEST_F(MonkeyTest, OneSeedMakesOneRunAndAnotherADifferentOne)
{
    std::string digests[3];
    const uint64_t seeds[3] = {7, 7, 8};
    for (int i = 0; i < 3; ++i) {
        StartSeeded(seeds[i]);
        digests[i] = Drive("monkey 60").value("digest", "");
    }
    EXPECT_EQ(digests[0], digests[1]);
    EXPECT_NE(digests[0], digests[2]);
}

TEST_F(MonkeyTest, RefusesSecondsThatAreNoLengthOfTime)
{
    StartSeeded(1);
    for (const char* line : {"monkey", "monkey 0", "monkey -5", "monkey nan", "monkey 1e300"})
        EXPECT_FALSE(driver->Run(line).value("ok", true)) << line;
}

}  // namespace
}  // namespace tov
