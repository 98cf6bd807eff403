/*
 * Checks that resources are served by name through a manifest and stay inside the mounted folder.
 * The name rule is tested alone, then a fixture writes a small folder with good and bad manifest
 * entries and mounts it. Resources and the log are global, so the tests set the log quiet and
 * clear its errors around their work.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace tov {
namespace {
namespace fs = std::filesystem;

TEST(Resources, RefusesNamesThatLeaveTheAssetFolder)
{
    struct Case {
        const char* name;
        bool safe;
    };
    // Safe names are plain parts joined by single slashes. An empty part refuses "a//b", "a/" and
    // a leading slash; "." and ".." are refused wherever they stand, and so is a backslash.
    const Case cases[] = {
        {"tables/Define", true}, {"ui/button_green", true}, {"a", true},  {"..", false},
        {"../secret", false},    {"tables/../../x", false}, {"/etc/passwd", false},
        {"a//b", false},         {"a/./b", false},          {"a\\..\\b", false}, {"", false}, {"a/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resources::IsSafeName(c.name), c.safe) << c.name;
}

class MountedFolder : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time out of each other's folder.
        root = fs::temp_directory_path() / ("tov-resources-" + std::to_string(::getpid()));
        fs::create_directories(root / "tables");
        std::ofstream(root / "tables" / "Define.json") << R"({"cats": 3})";
        std::ofstream(root / "secret.txt") << "outside";
        // A damaged manifest may point outside the folder; that entry must not be served.
        std::ofstream(root / "manifest.json")
            << R"({"tables/Define": "tables/Define.json", "tables/Leak": "../secret.txt",
                   "tables/Abs": "/etc/hostname"})";
        Log::SetQuiet(true);
        Log::ClearErrors();
        // A failed assertion here skips the test body, but TearDown still runs and removes the
        // folder.
        ASSERT_TRUE(Resources::Mount(root.string()));
    }
    void TearDown() override
    {
        fs::remove_all(root);
        Log::ClearErrors();
        Log::SetQuiet(false);
    }
    fs::path root;
};

TEST_F(MountedFolder, ReadsListedFilesAndRefusesTheRest)
{
    EXPECT_EQ(Resources::ReadText("tables/Define").value_or(""), R"({"cats": 3})");
    // The exact list shows that both bad entries are dropped, not just unreadable.
    EXPECT_EQ(Resources::List("tables"), std::vector<std::string>{"tables/Define"});
    EXPECT_FALSE(Resources::Exists("tables/Leak"));
    EXPECT_FALSE(Resources::ReadText("tables/Abs"));
    EXPECT_FALSE(Resources::ReadText("tables/../secret"));
    EXPECT_FALSE(Resources::PathOf("tables/Missing"));
}

TEST_F(MountedFolder, LogsAnUnknownNameOnceAndDrawsAPlaceholder)
{
    Log::ClearErrors();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Resources::ReadText("tables/Missing"));
    // The log's error list keeps repeats, so a size of 1 means the resources themselves report a
    // missing name once.
    EXPECT_EQ(Log::Errors().size(), 1u);

    Log::ClearErrors();
    const Sprite& a = Resources::GetSprite("ui/nothing");
    const Sprite& b = Resources::GetSprite("ui/nothing");
    // The same address both times: the placeholder is made once and kept, so a caller may hold the
    // reference between calls.
    EXPECT_EQ(&a, &b);
    EXPECT_TRUE(a.placeholder);
    EXPECT_GT(a.size.x, 0);
    // Handing out a placeholder does not make the name count as an existing sprite.
    EXPECT_FALSE(Resources::HasSprite("ui/nothing"));
    EXPECT_EQ(Log::Errors().size(), 1u);
}

TEST(Resources, MountFailsWithoutAManifest)
{
    Log::SetQuiet(true);
    EXPECT_FALSE(Resources::Mount((fs::temp_directory_path() / "tov-no-such-folder").string()));
    // Clears what the failed mount may have logged, so a later test starts from an empty list.
    Log::ClearErrors();
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace tov
