/*
 * Starts more runs than RunLogs keeps, writing a numbered text into each run's file, and then
 * checks which files are left and in what order.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include "desktop/RunLogs.h"

namespace fs = std::filesystem;

namespace tov::desktop {
namespace {

TEST(RunLogs, KeepsTheLastRunsNewestFirstAndDropsTheOlder)
{
    const fs::path data = fs::temp_directory_path() / ("tov-runlogs-" + std::to_string(::getpid()));
    fs::remove_all(data);
    // Must be greater than kRunsKept, or no old run would have to be dropped.
    constexpr int kRuns = 7;
    for (int run = 1; run <= kRuns; ++run) {
        const std::string path = RunLogs::StartRun(data);
        ASSERT_EQ(path, RunLogs::RunFile(data, 0).string());
        std::ofstream(path) << "run " << run;
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(data / RunLogs::kFolder))
        ++files;
    EXPECT_EQ(files, RunLogs::kRunsKept);
    for (int back = 0; back < RunLogs::kRunsKept; ++back) {
        std::ifstream in(RunLogs::RunFile(data, back));
        std::string text;
        std::getline(in, text);
        // Index 0 is the newest run: back 0 reads "run 7" and back 1 reads "run 6".
        EXPECT_EQ(text, "run " + std::to_string(kRuns - back)) << back;
    }
    fs::remove_all(data);
}

}  // namespace
}  // namespace tov::desktop
