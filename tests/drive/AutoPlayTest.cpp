// The autoplayer plays from a fresh data folder through real input alone: it reaches the stage asked
// for with no error logged, answers the game seconds each stage took, and fails in time with a
// message that names the stage it stood on.
#include "drive/DriveTest.h"
#include "world/stage/StageManager.h"
#include <gtest/gtest.h>
#include <string>

namespace tov {
namespace {

using Json = nlohmann::ordered_json;

class AutoPlayTest : public DriveTest { };

TEST_F(AutoPlayTest, AFreshStartReachesTheThirdStageWithNoErrorAndTimesEachStage)
{
    const Json answer = Drive("play 1 3 7200");
    EXPECT_EQ(StageManager::Instance().currentAreaCount, 1);
    EXPECT_EQ(StageManager::Instance().currentStageCount, 3);
    const Json& stages = answer["stages"];
    ASSERT_EQ(stages.size(), 2u) << answer.dump();
    double total = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        EXPECT_EQ(stages[i]["stage"], "1-" + std::to_string(i + 1));
        EXPECT_GT(stages[i]["seconds"].get<double>(), 0);
        total += stages[i]["seconds"].get<double>();
    }
    EXPECT_LE(total, answer["gameSeconds"].get<double>());
    const Json state = Drive("state");
    EXPECT_EQ(state["stage"], 3);
    EXPECT_TRUE(state["errors"].empty()) << state["errors"].dump();
    // The stage reached is played on from its start card: the next play goes on from here.
    EXPECT_EQ(state["save"]["gameSaveData"]["Stage"], 3);
}

TEST_F(AutoPlayTest, TooFewSecondsFailWithTheStageItStoodOn)
{
    const Json answer = driver->Run("play 1 2 60");
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_EQ(answer["error"], "play did not reach stage 1-2 within 60 game seconds; it stood on stage 1-1");
    EXPECT_TRUE(answer["stages"].empty());
    EXPECT_EQ(StageManager::Instance().currentStageCount, 1);

    for (const char* wrong :
        { "play", "play 1", "play end", "play end 0", "play 1 x 10", "play 0 1 10", "play end inf" }) {
        const Json refused = driver->Run(wrong);
        EXPECT_FALSE(refused["ok"].get<bool>()) << wrong;
        EXPECT_EQ(refused["error"], "play takes AREA STAGE seconds, or end and seconds") << wrong;
    }
}

} // namespace
} // namespace tov
