/*
 * Sends three events through JsonLinesAnalytics and compares the log file with the exact text
 * expected, including the order of the fields.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include "desktop/JsonLinesAnalytics.h"

namespace tov::desktop {
namespace {
namespace fs = std::filesystem;

TEST(JsonLinesAnalytics, EachEventIsOneLineAppendedToTheLog)
{
    const fs::path root = fs::temp_directory_path() / ("tov-analytics-" + std::to_string(::getpid()));
    fs::remove_all(root);
    JsonLinesAnalytics log(root.string());
    // The line break inside "p\n1" must be written as a backslash and an n; written raw, it would
    // split this event over two lines.
    const std::vector<AnalyticsParam> share{{"Share_Type", std::string("Main")}, {"Id", std::string("p\n1")}};
    ASSERT_TRUE(log.Send("analytics", "Share", share));
    ASSERT_TRUE(log.Send("analytics", "ad_impression", {{"value", 0.25}, {"currency", std::string("USD")}}));
    ASSERT_TRUE(log.Send("attribution", "s1_player_funnel_0000", {}));
    // The log object is still alive here, so a line has to be in the file by the time Send
    // returns.
    std::ifstream in(root / JsonLinesAnalytics::logPath);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
        R"({"service":"analytics","name":"Share","params":{"Share_Type":"Main","Id":"p\n1"}})",
        R"({"service":"analytics","name":"ad_impression","params":{"value":0.25,"currency":"USD"}})",
        R"({"service":"attribution","name":"s1_player_funnel_0000","params":{}})"}));
    fs::remove_all(root);
}

}  // namespace
}  // namespace tov::desktop
