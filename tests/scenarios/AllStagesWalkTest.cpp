#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

namespace tov {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kAreas = 3;
constexpr int kStagesPerArea = 7;
/// Long enough for a stage change: the next-stage screen, the build and its frames.
constexpr const char* kStageChangeWait = "wait 4";
/// The gems the last stage's clear pays (its "Stage" row).
constexpr int kLastStageGems = 100;

/// The driver in a test build on a data folder of its own, asked one command at a time.
class DriverProcess {
public:
    explicit DriverProcess(const fs::path& dataDir)
    {
        int toDriver[2], fromDriver[2];
        if (::pipe(toDriver) != 0 || ::pipe(fromDriver) != 0)
            return;
        child = ::fork();
        if (child == 0) {
            ::dup2(toDriver[0], STDIN_FILENO);
            ::dup2(fromDriver[1], STDOUT_FILENO);
            ::freopen("/dev/null", "w", stderr);
            for (int fd : {toDriver[0], toDriver[1], fromDriver[0], fromDriver[1]})
                ::close(fd);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string dir = dataDir.string();
            ::execl(TOVALINE_DRIVE, TOVALINE_DRIVE, "--data-dir", dir.c_str(), "--set",
                "isTestingLogicEnabled=true", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toDriver[0]);
        ::close(fromDriver[1]);
        in = ::fdopen(toDriver[1], "w");
        out = ::fdopen(fromDriver[0], "r");
    }
    ~DriverProcess() { Finish(); }
    /// Ends the input, which quits the driver, and waits until it has gone.
    void Finish()
    {
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
        if (child > 0)
            ::waitpid(child, nullptr, 0);
        in = out = nullptr;
        child = -1;
    }
    /// The answer to one command; a discarded value when the driver has gone.
    Json Send(const std::string& command)
    {
        if (!in || !out)
            return Json::value_t::discarded;
        std::fprintf(in, "%s\n", command.c_str());
        std::fflush(in);
        std::string line;
        for (int c = std::fgetc(out); c != EOF && c != '\n'; c = std::fgetc(out))
            line += char(c);
        return Json::parse(line, nullptr, false);
    }

private:
    pid_t child = -1;
    FILE* in = nullptr;
    FILE* out = nullptr;
};

// The debug overlay's clear walks the game through every stage of every area, each built from its
// files without an error line; on the very last stage the clear pays its reward once and the game
// stays there.
TEST(AllStagesWalk, TheClearWalksThroughEveryStageAndTheLastOnePaysOnceAndStays)
{
    const fs::path dataDir = fs::temp_directory_path() / ("tov-walk-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    DriverProcess drive(dataDir);
    const auto ok = [&drive](const std::string& command) {
        const Json answer = drive.Send(command);
        EXPECT_TRUE(answer.is_object() && answer.value("ok", false)) << command << ": " << answer.dump();
        return answer;
    };
    ok("ready");
    ok("tap CheatUI/popupController");
    const int stages = kAreas * kStagesPerArea;
    std::vector<Json> states{ok("state")};
    for (int i = 0; i < stages; ++i) {
        ok("tap CheatUI/clearStageBtn");
        ok(kStageChangeWait);
        // From the fifth stage on, a stage change is followed by an interstitial ad.
        if (ok("state").value("adPlaying", false)) {
            ok("key Escape");
            ok("wait 0.5");
        }
        states.push_back(ok("state"));
    }

    ASSERT_EQ(int(states.size()), stages + 1);
    for (int i = 0; i < stages; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(states[size_t(i)]["area"], i / kStagesPerArea + 1);
        EXPECT_EQ(states[size_t(i)]["stage"], i % kStagesPerArea + 1);
        EXPECT_EQ(states[size_t(i)]["panel"], "InGamePanel");
        EXPECT_FALSE(states[size_t(i)]["adPlaying"].get<bool>());
        EXPECT_TRUE(states[size_t(i)]["errors"].empty()) << states[size_t(i)]["errors"].dump();
    }
    const Json& arrived = states[size_t(stages - 1)];
    const Json& cleared = states[size_t(stages)];
    ok("tap CheatUI/clearStageBtn");
    ok(kStageChangeWait);
    const Json again = ok("state");
    for (const Json* after : {&cleared, &again}) {
        EXPECT_EQ((*after)["area"], kAreas);
        EXPECT_EQ((*after)["stage"], kStagesPerArea);
    }
    EXPECT_EQ(cleared["gems"].get<int>(), arrived["gems"].get<int>() + kLastStageGems);
    EXPECT_EQ(again["gems"], cleared["gems"]) << "the last stage pays once";
    EXPECT_TRUE(again["save"]["gameSaveData"]["isGetReward"].get<bool>());
    EXPECT_TRUE(again["errors"].empty()) << "the last clear logs no error: " << again["errors"].dump();
    drive.Finish();
    fs::remove_all(dataDir);
}

}  // namespace
}  // namespace tov
