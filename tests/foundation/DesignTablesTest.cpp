/*
 * Checks how design tables get from JSON text to typed rows and to the values that Global hands
 * out. The fixture puts an in-memory map in place of the packaged copies, starts the loading
 * routines on a scene object and steps one frame; the tests then query DataTableManager and Global
 * and look in the error log for rejected input. The tables, the log, the clock and the game's
 * language are shared by the whole process, so the fixture resets the log and clock before each of
 * its tests. The plain tests at the end read the shipped assets instead.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <gtest/gtest.h>
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/data/DataTableLoad.h"
#include "foundation/data/Global.h"
#include "foundation/game/GameManager.h"

namespace tov {
namespace {

struct StageRow {
    int32_t Idx = 0;
    int32_t Area = 0;
};
// The described member names are matched against the JSON keys, so renaming a member here also
// means changing the test rows.
BOOST_DESCRIBE_STRUCT(StageRow, (), (Idx, Area))

struct AreaRow {
    int32_t Idx = 0;
    // Stays empty when a row has no Name, as for the row with Idx 8 below.
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(AreaRow, (), (Idx, Name))

struct Host : Component {};

// A file that cannot be opened yields an empty string rather than a failure here, so callers have
// to check what they parsed from it.
std::string ReadSource(const std::string& relative)
{
    const auto root = std::filesystem::path(TOVALINE_SOURCE_DIR);
    std::ifstream in(root / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Matches by substring, so a test can look for just the table name or key inside a longer message.
bool Logged(std::string_view piece)
{
    for (const std::string& line : Log::Errors())
        if (line.find(piece) != std::string::npos)
            return true;
    return false;
}

class DesignTablesTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetQuiet(true);
        Log::ClearErrors();
        Time::Reset();
        // The map is searched at each call, so a test may change `packaged` after SetUp. A missing
        // entry gives nullopt, which is distinct from a table whose text is empty.
        DataTableManager::SetPackagedSource([this](std::string_view name) -> std::optional<std::string> {
            auto it = packaged.find(std::string(name));
            return it == packaged.end() ? std::nullopt : std::optional(it->second);
        });
    }
    void TearDown() override
    {
        // The source captures this fixture, so it has to be dropped before the fixture is
        // destroyed.
        DataTableManager::SetPackagedSource(nullptr);
        Log::SetQuiet(false);
    }

    // Runs the start-up loads: the data package, then the two tables everybody reads.
    void LoadTables(std::map<std::string, std::string> package = {})
    {
        // The new package is in place as soon as StartRoutine returns, so Global::Init starts with
        // it already there. The single frame afterwards lets the load finish.
        host.StartRoutine(DataTableManager::Instance().LoadAllJsonData(std::move(package)));
        host.StartRoutine(Global::Init());
        Frame();
    }
    void Frame()
    {
        Time::Advance(1.f / 60);
        scene.Update();
    }

    // Both start-up tables exist as empty arrays by default, because a missing table logs an error
    // while an empty one does not. The keys carry the folder, whereas DBLoad is given the bare
    // table name.
    std::map<std::string, std::string> packaged{{"JsonDataFolder/Define", "[]"},
                                                {"JsonDataFolder/LocalKey", "[]"}};
    // Has to be declared before `host`, whose initializer creates an object in it.
    Scene scene;
    Host& host = scene.Create("host").AddComponent<Host>();
};

TEST_F(DesignTablesTest, APackageWithOnlyStageLeavesEveryOtherTableToThePackagedCopies)
{
    packaged["JsonDataFolder/Stage"] = R"([{"Idx": 1, "Area": 1}])";
    packaged["JsonDataFolder/Area"] = R"([{"Idx": 7, "Name": "area_1"}, {"Idx": 8}])";
    LoadTables({{"Stage", R"([{"Idx": 2, "Area": 1}, {"Idx": 3, "Area": 2}])"}});
    const auto stages = DataTableManager::DBLoad<StageRow>("Stage");
    // Two rows show that the package wins: the packaged copy of Stage has only one, and the two
    // are not merged.
    ASSERT_EQ(stages.size(), 2u);
    EXPECT_EQ(stages[1].Idx, 3);
    const auto areas = DataTableManager::DBLoad<AreaRow>("Area");
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].Name, "area_1");
    EXPECT_EQ(areas[1].Name, "");

    // A second load starts from an empty package.
    LoadTables({});
    // Idx 1 exists only in the packaged copy, so the rows 2 and 3 of the first package are gone.
    EXPECT_EQ(DataTableManager::DBLoad<StageRow>("Stage")[0].Idx, 1);
}

TEST_F(DesignTablesTest, LoadingThePackageSpansOneFrame)
{
    // Planted directly so that the test can tell replacing the dictionary from adding to it.
    DataTableManager::Instance().DBDictionary["Old"] = "[]";
    RoutineHandle load = host.StartRoutine(DataTableManager::Instance().LoadAllJsonData({{"Stage", "[]"}}));
    EXPECT_TRUE(load.IsRunning());
    // The swap is done before any frame has run, although the routine itself is still running
    // until the next one.
    EXPECT_FALSE(DataTableManager::Instance().DBDictionary.contains("Old"));
    EXPECT_TRUE(DataTableManager::Instance().DBDictionary.contains("Stage"));
    Frame();
    EXPECT_FALSE(load.IsRunning());
}

TEST_F(DesignTablesTest, AnEmptyMissingOrBrokenTableGivesNoRows)
{
    struct Case {
        const char* text;  // null: the table exists nowhere
        // Whether an error naming the table is expected; of these cases only a valid empty array
        // passes silently.
        bool error;
    };
    const Case cases[] = {
        {"[]", false},    {nullptr, true},        {"", true},
        {"[", true},      {R"({"Idx": 1})", true}, {"[1, 2]", true},
        {R"([{"Idx": 1}, "two"])", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(nowhere)");
        Log::ClearErrors();
        packaged.clear();
        if (c.text)
            packaged["JsonDataFolder/Stage"] = c.text;
        // One bad element discards the whole table: with {"Idx": 1} followed by "two", the good
        // first row is not returned either.
        EXPECT_TRUE(DataTableManager::DBLoad<StageRow>("Stage").empty());
        EXPECT_EQ(Logged("Stage"), c.error);
    }
}

TEST_F(DesignTablesTest, DefineValuesAreReadByTheirFirstRow)
{
    packaged["JsonDataFolder/Define"] = R"([
        {"idx": 1, "Key": "START_COIN", "Value": "150"},
        {"idx": 2, "Key": "START_COIN", "Value": "999"},
        {"idx": 3, "Key": "OFFLINE_RATE", "Value": "0.1"},
        {"idx": 4, "Key": "AD_REWARD_COIN_RATE", "Value": "-9000000000"},
        {"idx": 5, "Key": "BROKEN", "Value": "12abc"},
        {"idx": 6, "Key": "BLANK", "Value": ""},
        {"idx": 7, "Key": "PADDED", "Value": " 12"}
    ])";
    LoadTables();
    EXPECT_EQ(Global::GetDefineIntValue("START_COIN"), 150);
    EXPECT_EQ(Global::GetDefineFloatValue("OFFLINE_RATE"), 0.1f);
    EXPECT_EQ(Global::GetDefineDoubleValue("OFFLINE_RATE"), 0.1);
    // Beyond the 32-bit range, so this passes only if the value is parsed as 64 bits; the int
    // getter is tried on the same key below.
    EXPECT_EQ(Global::GetDefineLongValue("AD_REWARD_COIN_RATE"), -9000000000);
    EXPECT_TRUE(Log::Errors().empty());

    // Numbers must match in full: "12abc" is not cut to 12, and the leading space of " 12" is not
    // skipped. The last key shows that lookup is case-sensitive, since START_COIN exists.
    for (const char* key : {"BROKEN", "BLANK", "PADDED", "NO_SUCH_KEY", "start_coin"}) {
        SCOPED_TRACE(key);
        Log::ClearErrors();
        EXPECT_EQ(Global::GetDefineIntValue(key), 0);
        EXPECT_TRUE(Logged(key));
    }
    Log::ClearErrors();
    EXPECT_EQ(Global::GetDefineIntValue("AD_REWARD_COIN_RATE"), 0);  // does not fit in 32 bits
    // A fraction is refused, not truncated; the count below tells this 0 with an error from a
    // plain 0.
    EXPECT_EQ(Global::GetDefineIntValue("OFFLINE_RATE"), 0);
    EXPECT_EQ(Log::Errors().size(), 2u);
}

TEST_F(DesignTablesTest, TextsFollowTheLanguageAndOthersReadEnglish)
{
    // The ES column is filled on purpose: Spanish is still expected to read "us", so a lookup that
    // used the column would fail. The second "hi" row must not replace the first.
    packaged["JsonDataFolder/LocalKey"] = R"([
        {"Key": "hi", "KR": "kr", "TH": "th", "JP": "jp", "US": "us", "TW": "tw", "DE": "de", "IN": "in",
         "ES": "es", "PT": "pt"},
        {"Key": "hi", "US": "second row"}
    ])";
    LoadTables();
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::English, "us"},   {SystemLanguage::Spanish, "us"},  {SystemLanguage::French, "us"},
        {SystemLanguage::Unknown, "us"},   {SystemLanguage::ChineseSimplified, "us"},
        {SystemLanguage::Korean, "kr"},    {SystemLanguage::Thai, "th"},     {SystemLanguage::Japanese, "jp"},
        {SystemLanguage::ChineseTraditional, "tw"}, {SystemLanguage::German, "de"},
        {SystemLanguage::Indonesian, "in"}, {SystemLanguage::Portuguese, "pt"},
    };
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(text);
        GameManager::Instance().systemLanguage = language;
        // Without a language argument the text follows GameManager's language, while the event log
        // text stays English for every case.
        EXPECT_EQ(Global::GetLocalData("hi"), text);
        EXPECT_EQ(Global::GetLocalData("hi", language), text);
        EXPECT_EQ(Global::GetEventLogData("hi"), "us");
    }
    EXPECT_TRUE(Log::Errors().empty());
    // An unknown key comes back as its own text, with an error logged.
    EXPECT_EQ(Global::GetLocalData("no_such_text"), "no_such_text");
    EXPECT_TRUE(Logged("no_such_text"));
}

TEST(ShippedTexts, EveryKeyHasATextInEveryLanguageButSpanish)
{
    const std::string text = ReadSource("assets/JsonDataFolder/LocalKey.json");
    const auto rows = DataTableManager::JsonToList<LocalData>(text, "LocalKey");
    EXPECT_FALSE(rows.empty());
    std::set<std::string> keys;
    for (const LocalData& row : rows) {
        SCOPED_TRACE(row.Key);
        // insert reports false in `second` when the key is already present, which catches
        // duplicate rows.
        EXPECT_TRUE(keys.insert(row.Key).second) << "twice";
        // ES is left out because Spanish players are given the US text.
        for (const std::string* column : {&row.KR, &row.TH, &row.JP, &row.US, &row.TW, &row.DE, &row.IN,
                                          &row.PT})
            EXPECT_FALSE(column->empty());
    }
    for (const char* key : {"common_2", "common_5", "exit_popup_title", "exit_popup_description", "common_14",
                            "option_18", "title_subtitle", "exit_popup_reassure"})
        EXPECT_TRUE(keys.contains(key)) << key;
}

TEST(ShippedSettings, OnlyTheTestProgramsTurnOnTheTestingLogic)
{
    const std::string text = ReadSource("assets/ProjectSettingData.json");
    const auto shipped = JsonRecord::FromText<ProjectSettingDataSO>(text, "ProjectSettingData");
    ASSERT_TRUE(shipped);
    // Compares the whole serialized text, so adding, renaming or reordering a setting fails here
    // until the expected string is updated too.
    EXPECT_EQ(JsonRecord::ToText(*shipped, false),
              R"({"isTDEnabled":true,"isEventLogEnabled":false,"isTestingLogicEnabled":false,)"
              R"("checkGameInfo":false,"jsonDataFromLocal":false,"isLoadingTestData":false,)"
              R"("ignoreUpdateNoticePopup":false})");

    Log::SetQuiet(true);
    EXPECT_TRUE(Global::OverrideProjectSetting("isTestingLogicEnabled", true));
    EXPECT_TRUE(Global::ProjectSettigData().isTestingLogicEnabled);
    // The override acts on settings shared by the process, so it is set back to false before the
    // test ends.
    EXPECT_TRUE(Global::OverrideProjectSetting("isTestingLogicEnabled", false));
    EXPECT_FALSE(Global::ProjectSettigData().isTestingLogicEnabled);
    // A name that matches no setting exactly is refused, even when it is the beginning of a real
    // one.
    EXPECT_FALSE(Global::OverrideProjectSetting("isTestingLogic", true));
    Log::SetQuiet(false);
}

TEST(PackagedTables, AreReadFromTheMountedResources)
{
    const char* assets = std::getenv("TOVALINE_ASSETS");
    // The null check comes first, so Mount is not called when the environment variable is unset.
    ASSERT_TRUE(assets && Resources::Mount(assets));
    DataTableManager::UsePackagedResources();
    Scene scene;
    const auto rows = DataTableManager::DBLoad<LocalData>("LocalKey");
    // The rows are already loaded into a local list, so the source can be cleared before they are
    // searched.
    DataTableManager::SetPackagedSource(nullptr);
    const auto free = std::ranges::find(rows, std::string("common_2"), &LocalData::Key);
    ASSERT_NE(free, rows.end());
    EXPECT_EQ(free->US, "Free");
}

}  // namespace
}  // namespace tov
