/*
 * Runs an IFiles over a real folder in the temp directory and checks what its calls leave on disk
 * as well as what they return. The fixture builds a new folder for each test and removes it
 * afterwards. Refusals and failed writes are also counted through Log::Errors(), a list that
 * outlives a single test and so is cleared before it is counted.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include "desktop/DesktopFiles.h"
#include "desktop/DesktopServices.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace tov::desktop {
namespace {

/// A fresh data folder inside a fresh scratch folder, so that escapes have somewhere to land.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name keep test programs running side by side out of each
        // other's folders.
        scratch = fs::temp_directory_path()
            / ("tov-files-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(scratch);
        // The data folder has to exist once CreateFiles returns: a test below makes a symlink in
        // it before creating anything else there.
        files = CreateFiles((scratch / "data").string());
        Log::ClearErrors();
    }
    void TearDown() override { fs::remove_all(scratch); }

    /// Every name in the data folder, to see that no temporary is left behind.
    std::vector<std::string> Names(const std::string& folder = "") const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(scratch / "data" / folder))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path scratch;
    std::unique_ptr<IFiles> files;
};

TEST_F(FilesTest, WriteReplacesWholeAndLeavesNoTemporary)
{
    // The longer text goes first, so that writing over the old bytes without shortening the file
    // would leave a tail after "second".
    ASSERT_TRUE(files->WriteAtomic("save.json", "first, and longer"));
    ASSERT_TRUE(files->WriteAtomic("save.json", "second"));
    EXPECT_EQ(files->Read("save.json"), "second");
    EXPECT_EQ(Names(), std::vector<std::string> { "save.json" });
    EXPECT_TRUE(files->WriteAtomic("empty", ""));
    EXPECT_EQ(files->Read("empty"), "");
    EXPECT_EQ(files->Read("missing"), std::nullopt);
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(FilesTest, BinaryContentSurvivesTheRoundTrip)
{
    // The length is given because the constructor would otherwise stop at the zero byte; the final
    // \r\n would show up a line-ending translation.
    const std::string bytes("a\0b\xff\r\n", 6);
    ASSERT_TRUE(files->WriteAtomic("blob", bytes));
    EXPECT_EQ(files->Read("blob"), bytes);
}

TEST_F(FilesTest, AFullDiskKeepsTheOldFile)
{
    ASSERT_TRUE(files->WriteAtomic("save.json", "old"));
    // A file size limit makes the write fail part of the way through, as a full disk would.
    constexpr rlim_t kLimit = 4096;
    rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered, since an unprivileged process may raise that one again but
    // not the hard one.
    small.rlim_cur = kLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // This asks for 3 * 4096 = 12288 bytes, so only the first third can fit.
    const bool written = files->WriteAtomic("save.json", std::string(3 * kLimit, 'x'));
    // Limit and handler are put back before the checks, so that a report written to a file does
    // not run into them.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files->Read("save.json"), "old");
    EXPECT_EQ(Names(), std::vector<std::string> { "save.json" });
    EXPECT_EQ(Log::Errors().size(), 1u);
}

TEST_F(FilesTest, WritesThatCannotLandFailAndChangeNothing)
{
    ASSERT_TRUE(files->CreateDirectory("folder"));
    ASSERT_TRUE(files->WriteAtomic("folder/inside", "kept"));
    ASSERT_TRUE(files->WriteAtomic("plain", "kept"));
    // Three different obstacles: the target is itself a folder, its parent folders are missing, or
    // its parent is a plain file.
    for (const char* path : { "folder", "no/such/folder/file", "plain/below" }) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(files->WriteAtomic(path, "new"));
    }
    EXPECT_EQ(files->Read("folder/inside"), "kept");
    EXPECT_EQ(files->Read("plain"), "kept");
    EXPECT_EQ(Names(), (std::vector<std::string> { "folder", "plain" }));
    EXPECT_EQ(Names("folder"), std::vector<std::string> { "inside" });
}

TEST_F(FilesTest, PathsThatLeaveTheFolderAreRefused)
{
    fs::create_directories(scratch / "outside");
    std::ofstream(scratch / "outside" / "secret") << "secret";
    fs::create_symlink(scratch / "outside", scratch / "data" / "link");
    fs::create_directories(scratch / "data" / "sub");
    const std::string inner = (scratch / "data" / "sub" / "x").string();

    // "." and "sub/.." name the data folder itself, and inner is an absolute path that lies within
    // it; these are refused like the real escapes. The last entry has a zero byte after "sub/x",
    // and its length of 27 is given so that the rest of the string is kept.
    const std::vector<std::string> escapes
        = { "../outside/secret", "sub/../../outside/secret", "..", inner, "/etc/passwd", "", ".", "sub/..",
              "link/secret", "link/new", std::string("sub/x\0/../../outside/secret", 27) };
    for (const std::string& path : escapes) {
        SCOPED_TRACE(path);
        Log::ClearErrors();
        EXPECT_FALSE(files->Exists(path));
        EXPECT_EQ(files->Read(path), std::nullopt);
        EXPECT_FALSE(files->WriteAtomic(path, "overwritten"));
        EXPECT_FALSE(files->CreateDirectory(path));
        EXPECT_FALSE(files->Rename(path, "sub/moved"));
        EXPECT_FALSE(files->Rename("sub", path));
        EXPECT_FALSE(files->Remove(path));
        EXPECT_TRUE(files->List(path).empty());
        // The eight calls above log one error each, so a refusal is reported as well as returned.
        EXPECT_EQ(Log::Errors().size(), 8u);
    }
    std::ifstream secret(scratch / "outside" / "secret");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(secret), {}), "secret");
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(scratch / "outside"), {}).size(), 1u);
    EXPECT_TRUE(fs::is_directory(scratch / "data" / "sub"));
}

TEST_F(FilesTest, WithoutAFolderGivenTheUsersDataFolderIsUsed)
{
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because the pointer from getenv may no longer be valid once setenv has changed the
    // variable.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", (scratch / "home").c_str(), 1);
    const auto own = CreateFiles("");
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    // canonical throws for a path that does not exist, so CreateFiles must have made the folder.
    // The variable is already restored here, so Root() cannot depend on its present value.
    EXPECT_EQ(fs::path(own->Root()), fs::canonical(scratch / "home" / "Tovaline" / "Tovaline"));
    EXPECT_TRUE(own->WriteAtomic("save.json", "x"));
    EXPECT_TRUE(fs::exists(scratch / "home" / "Tovaline" / "Tovaline" / "save.json"));
}

TEST_F(FilesTest, FoldersRenamesAndRemovals)
{
    ASSERT_TRUE(files->CreateDirectory("a/b/c"));
    EXPECT_TRUE(files->CreateDirectory("a/b/c")); // already there is fine
    ASSERT_TRUE(files->WriteAtomic("a/b/c/./f.txt", "x"));
    EXPECT_TRUE(files->Exists("a/b/c/f.txt"));

    EXPECT_TRUE(files->Rename("a/b/c/f.txt", "a/g.txt"));
    EXPECT_FALSE(files->Exists("a/b/c/f.txt"));
    EXPECT_EQ(files->Read("a/g.txt"), "x");
    EXPECT_FALSE(files->Rename("a/none", "a/other"));

    EXPECT_TRUE(files->Remove("a/g.txt"));
    EXPECT_FALSE(files->Exists("a/g.txt"));
    EXPECT_FALSE(files->Remove("a/g.txt")); // nothing was there to remove
    EXPECT_FALSE(files->Remove("a/b")); // a folder with something in it stays
    EXPECT_TRUE(files->Exists("a/b/c"));

    ASSERT_TRUE(files->WriteAtomic("plain", "x"));
    EXPECT_FALSE(files->CreateDirectory("plain"));
}

// A listing names the files directly in the folder, not its sub-folders; a missing folder has none.
TEST_F(FilesTest, AListingNamesTheFilesOfAFolder)
{
    ASSERT_TRUE(files->CreateDirectory("cache/deeper"));
    ASSERT_TRUE(files->WriteAtomic("cache/one", "1"));
    ASSERT_TRUE(files->WriteAtomic("cache/two", "2"));
    ASSERT_TRUE(files->WriteAtomic("cache/deeper/three", "3"));
    std::vector<std::string> names = files->List("cache");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(files->List("nothing").empty());
    EXPECT_TRUE(Log::Errors().empty());
}

}  // namespace
}  // namespace tov::desktop
