/*
 * Checks the reminders kept as a JSON list on disk: adding them, taking them back and starting
 * over from an unreadable list. Each test works in its own temporary directory, writes through the
 * device and then reads the file directly, so the stored form itself is checked. The clock stands
 * still, which makes the due times exact.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <nlohmann/json.hpp>
#include "desktop/DesktopServices.h"
#include "desktop/FileNotifications.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace fs = std::filesystem;

namespace tov::desktop {
namespace {

struct StillClock : IClock {
    double now = 1'700'000'000.5;
    double NowUtc() const override { return now; }
    int64_t UtcOffsetAt(double) const override { return 0; }
};

class FileNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("tov-notifications-" + std::to_string(::getpid()));
        // Removes what an aborted earlier run with the same process id may have left.
        fs::remove_all(dir);
        files = CreateFiles(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    nlohmann::json Schedule() const
    {
        return nlohmann::json::parse(std::ifstream(dir / FileNotifications::schedulePath));
    }

    fs::path dir;
    // The device is given a reference to this object and to the clock, so both have to outlive it.
    std::unique_ptr<IFiles> files;
    StillClock clock;
};

TEST_F(FileNotificationsTest, KeepsTheRemindersDueUntilTheyAreTakenBack)
{
    FileNotifications device(*files, clock);
    device.CancelAll();  // nothing scheduled yet: no file is made for it
    EXPECT_FALSE(fs::exists(dir / FileNotifications::schedulePath));
    device.Schedule({3600, "Tovaline", "The cats are waiting", "bell", {}});
    device.Schedule({86'400, "Tovaline", "A day has gone by", "bell", {}});
    const auto due = Schedule();
    ASSERT_EQ(due.size(), 2u);
    // The clock's 1,700,000,000.5 plus 3600 is stored as whole seconds, without the half.
    EXPECT_EQ(due[0]["at"], 1'700'003'600);
    EXPECT_EQ(due[0]["text"], "The cats are waiting");
    EXPECT_EQ(due[1]["at"], 1'700'086'400);
    EXPECT_EQ(due[1]["title"], "Tovaline");
    device.CancelAll();
    // The file stays in place and holds an empty list, which is why it still parses here.
    EXPECT_TRUE(Schedule().empty());
}

TEST_F(FileNotificationsTest, AScheduleThatDoesNotReadStartsAgain)
{
    // Deep enough to exhaust the stack of a reader that recurses once per bracket. The balanced
    // text is well-formed JSON, yet it too must be dropped for a fresh list.
    const size_t deep = 400000;
    for (const std::string& unreadable : {std::string("[{\"at\": 1, \"te"), std::string(deep, '['),
                                          std::string(deep, '[') + std::string(deep, ']')}) {
        SCOPED_TRACE(unreadable.substr(0, 16));
        // The stream does not create directories; without this the text would never reach the
        // disk.
        fs::create_directories((dir / FileNotifications::schedulePath).parent_path());
        std::ofstream(dir / FileNotifications::schedulePath) << unreadable;
        FileNotifications device(*files, clock);
        device.Schedule({60, "Tovaline", "Back soon?", "bell", {}});
        const auto due = Schedule();
        ASSERT_EQ(due.size(), 1u);
        EXPECT_EQ(due[0]["text"], "Back soon?");
    }
}

}  // namespace
}  // namespace tov::desktop
