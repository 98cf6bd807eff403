/*
 * Runs the content check over the shipped tables, first whole and then broken in one way at a
 * time, and pins the wording of the first fault it reports. The fixture keeps the tables as text
 * in a map; a test edits that map and the check reads its tables through a callback that looks
 * only there, so the files on disk stay as they are. Further tests cover dishes against the
 * packaged cooking tools and checks registered from outside. The last test needs no tables: it
 * scans the sources under src for calls that read Define keys and holds them against the key list.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "foundation/data/ContentCheck.h"
#include "foundation/data/DefineKeys.h"
#include "engine/asset/Resources.h"

namespace tov {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::HasSubstr;

// The build has to define this macro as a string: both the tables and the scanned sources are
// found below it.
const fs::path kRoot = TOVALINE_SOURCE_DIR;

std::string ReadFile(const fs::path& path)
{
    // A file that cannot be opened raises no error here. It gives an empty string, which shows up
    // later as a table that is not readable JSON.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The shipped tables, which a case may change or take away before the check reads them.
class ContentCheckTest : public testing::Test {
public:
    // Besides its normal run before a test, the loops below call this by hand to undo the previous
    // case. It writes every shipped table again, so edited and erased ones both come back, but an
    // entry added under a new name would stay. The members are public because the cases reach them
    // through a ContentCheckTest&, which a test class derived from it could not do if they were
    // protected.
    void SetUp() override
    {
        // The file's name without its extension becomes the table's name, the same name the check
        // asks for.
        for (const auto& entry : fs::directory_iterator(kRoot / "assets" / "JsonDataFolder"))
            tables[entry.path().stem().string()] = ReadFile(entry.path());
    }
    std::vector<ContentError> Check() const
    {
        // An erased table answers with nullopt rather than with empty text, which keeps "is
        // missing" apart from "is not readable JSON".
        return ContentCheck::Run([this](std::string_view name) -> std::optional<std::string> {
            auto it = tables.find(std::string(name));
            return it == tables.end() ? std::nullopt : std::optional(it->second);
        });
    }
    // Parses the table, lets the change work on its rows and stores the result as text again, so
    // the check parses it as it would a file. A table that was erased or misspelled makes at()
    // throw instead of adding a new one.
    void Edit(const std::string& table, const std::function<void(Json&)>& change)
    {
        Json rows = Json::parse(tables.at(table));
        change(rows);
        tables[table] = rows.dump();
    }
    /// The row of a Define key, to change its value.
    static Json& DefineRow(Json& rows, std::string_view key)
    {
        // The result refers into the given rows, so assigning to it changes the table being
        // edited.
        for (Json& row : rows)
            if (row["Key"] == key)
                return row;
        // A misspelled key must stop the case here; otherwise the table would stay whole and the
        // missing fault would be blamed on the check.
        throw std::runtime_error("no such key");
    }

    // Table name to JSON text. Text rather than parsed rows, so that a case can also hold
    // something that is not JSON at all.
    std::map<std::string, std::string> tables;
};

// The ground for the cases below: only if the untouched tables give no fault can the first fault
// of a broken copy be put down to the change.
TEST_F(ContentCheckTest, TheShippedTablesPass)
{
    const auto errors = Check();
    EXPECT_TRUE(errors.empty()) << ContentCheck::Summary(errors);
}

TEST_F(ContentCheckTest, EachKindOfBrokenCopyIsNamedByTableRowAndKey)
{
    using Change = std::function<void(ContentCheckTest&)>;
    // The outer lambda copies the two pointers because it runs later, from the case list; the
    // inner one may capture by reference because Edit calls it at once. Define values are stored
    // as text, so numbers are given as strings too.
    auto setDefine = [](const char* key, const char* value) {
        return [=](ContentCheckTest& t) { t.Edit("Define", [&](Json& r) { DefineRow(r, key)["Value"] = value; }); };
    };
    struct Case {
        const char* name;
        Change change;
        const char* expected;  ///< the first fault, as the player and the log are told it
    };
    // Changes count rows from 0 and messages count them from 1: r[3] loses its Stage column and
    // the fault names row 4. Erasing a row moves the later ones up, so without r[2] the old fourth
    // row is reported as row 3, with stage 4 where stage 3 should come. START_COIN sits at index
    // 36 and is therefore named as row 37.
    const std::vector<Case> cases = {
        {"an empty Stage table", [](auto& t) { t.tables["Stage"] = "[]"; }, "Stage: has no rows"},
        {"a missing table", [](auto& t) { t.tables.erase("Area"); },
         "Area: is missing: neither in the data package nor packaged"},
        {"a table that is not JSON", [](auto& t) { t.tables["LocalKey"] = "[{\"Key\": "; },
         "LocalKey: is not readable JSON"},
        {"a table that is no list", [](auto& t) { t.tables["Tutorial"] = "{}"; }, "Tutorial: is not a list of rows"},
        {"a row that is no record", [](auto& t) { t.Edit("Item", [](Json& r) { r[1] = 5; }); },
         "Item, row 2: is not a record: 5"},
        {"a stage of an area that does not exist", [](auto& t) { t.Edit("Stage", [](Json& r) { r[0]["Area"] = 9; }); },
         "Stage, row 1, Area: area 9 does not exist"},
        {"a gap in an area's stages", [](auto& t) { t.Edit("Stage", [](Json& r) { r.erase(2); }); },
         "Stage, row 3, Stage: area 1 has stage 4 where stage 3 should come"},
        {"a stage number given twice", [](auto& t) { t.Edit("Stage", [](Json& r) { r[1]["Stage"] = 1; }); },
         "Stage, row 2, Stage: area 1 has a stage 1 already"},
        {"a row's key of the wrong kind", [](auto& t) { t.Edit("Stage", [](Json& r) { r[0]["Area"] = "one"; }); },
         "Stage, row 1, Area: should be an integer that fits, not \"one\""},
        {"a row without its key column", [](auto& t) { t.Edit("Stage", [](Json& r) { r[3].erase("Stage"); }); },
         "Stage, row 4, Stage: is missing"},
        {"a stage that never clears", [](auto& t) { t.Edit("Stage", [](Json& r) { r[0]["Max_FLevel"] = 0; }); },
         "Stage, row 1, Max_FLevel: should be at least 1"},
        {"an area numbered out of its row", [](auto& t) { t.Edit("Area", [](Json& r) { r[0]["Idx"] = 2; }); },
         "Area, row 1, Idx: is 2, but row 1 describes area 1"},
        {"a missing Define key",
         [](auto& t) { t.Edit("Define", [](Json& r) { r.erase(r.begin() + 36); }); },
         "Define, START_COIN: has no row"},
        {"no start coins", setDefine("START_COIN", "0"), "Define, row 37, START_COIN: the value \"0\" should be at least 1"},
        {"a value that is no number", setDefine("START_COIN", "12abc"),
         "Define, row 37, START_COIN: the value \"12abc\" does not read as a 32-bit integer"},
        {"a value that is not finite", setDefine("OFFLINE_RATE", "nan"),
         "Define, row 23, OFFLINE_RATE: the value \"nan\" does not read as a number"},
        {"a value its kind cannot hold", setDefine("AD_REWARD_GEM_VALUE", "9000000000"),
         "Define, row 5, AD_REWARD_GEM_VALUE: the value \"9000000000\" does not read as a 32-bit integer"},
        {"a value out of its range", setDefine("HIGH_BOX_REWARD_GRADE", "6"),
         "Define, row 19, HIGH_BOX_REWARD_GRADE: the value \"6\" should be from 1 to 5"},
        {"a gate past area 1's stages", setDefine("SHOP_OPEN", "9"),
         "Define, SHOP_OPEN: names stage 9 of area 1, which has 7 stages"},
        {"a gate on a stage row that does not exist", setDefine("CHALLENGE_OPEN", "99"),
         "Define, CHALLENGE_OPEN: names the \"Stage\" row 99, which does not exist"},
        {"a stage's menu without one of its dishes",
         [](auto& t) { t.Edit("CraftingTable", [](Json& r) { r.erase(1); }); },
         "CraftingTable, Order: stage 1-1 has no row of order 2"},
        {"a menu row whose dish does not exist",
         [](auto& t) { t.Edit("CraftingTable", [](Json& r) { r[0]["Food"] = 999; }); },
         "CraftingTable, row 1, Food: names the dish 999, which has no \"Food\" row"},
        {"a star grade without its row", [](auto& t) { t.Edit("FoodGrade", [](Json& r) { r.erase(2); }); },
         "FoodGrade, Grade: has no row of grade 2"},
        {"an area without its first dish's low level",
         [](auto& t) { t.Edit("FirstFood", [](Json& r) { r.erase(3); }); },
         "FirstFood, Food_Level: area 1 has no row of level 4"},
        {"a gate on an upgrade row that does not exist", setDefine("COLLECTION_OPEN", "9999"),
         "Define, COLLECTION_OPEN: names the \"BarUpgrade\" row 9999, which does not exist"},
        {"a gap in a stage's upgrades", [](auto& t) { t.Edit("BarUpgrade", [](Json& r) { r.erase(1); }); },
         "BarUpgrade, Order: stage 1-1 does not number its rows 1 to 10"},
        {"an upgrade of no kind", [](auto& t) { t.Edit("BarUpgrade", [](Json& r) { r[0]["Type"] = 12; }); },
         "BarUpgrade, row 1, Type: is 12, which is no kind of \"BarUpgradeType\""},
        {"a dish's upgrade off the stage's menu",
         [](auto& t) { t.Edit("BarUpgrade", [](Json& r) { r[2]["Value1"] = 7; }); },
         "BarUpgrade, row 3, Value1: names the dish 7, which is not on the menu of stage 1-1"},
        {"a wrong kind in another table the game reads",
         [](auto& t) { t.Edit("CostumeLevel", [](Json& r) { r[0]["Level"] = 1.5; }); },
         "CostumeLevel, row 1, Level: should be an integer that fits, not 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the shipped tables, so that each case carries its own change and none of the
        // earlier ones.
        SetUp();
        c.change(*this);
        const auto errors = Check();
        // Has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(errors.empty());
        // Only the start of the first fault is compared. The text may go on after it, and one
        // change can cause further faults that the case does not list.
        EXPECT_THAT(errors.front().Text(), testing::StartsWith(c.expected));
        EXPECT_THAT(ContentCheck::Summary(errors), HasSubstr(c.expected));
    }
}

// With the game's resources at hand, a dish's cooking tool must be packaged and have the cooking
// look its dish type names.
TEST_F(ContentCheckTest, ADishNeedsItsPackagedToolAndItsCookingLook)
{
    // Packaged assets are not part of every test machine, so without them the test is skipped
    // rather than failed.
    const char* assets = std::getenv("TOVALINE_ASSETS");
    if (assets == nullptr || !Resources::Mount(assets))
        GTEST_SKIP() << "the packaged assets are not mounted";
    struct Case {
        const char* key;
        // Json rather than text, since ToolType takes a string and FoodType a number.
        Json value;
        const char* expected;
    };
    // The tool pot_1 has one cooking look and they count from 1, so 1 is the only FoodType that
    // fits: 2 lies past the end and 0 before the start.
    const Case cases[] = {
        {"ToolType", "wok", "Food, row 1, ToolType: names the cooking tool \"wok\", which is not packaged"},
        {"FoodType", 2, "Food, row 1, FoodType: is 2, but the tool pot_1 has 1 cooking looks"},
        {"FoodType", 0, "Food, row 1, FoodType: is 0, but the tool pot_1 has 1 cooking looks"},
    };
    // Mounting the assets switches on more checks, so the untouched tables are shown to pass again
    // before any of them is changed.
    EXPECT_TRUE(Check().empty()) << ContentCheck::Summary(Check());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        SetUp();
        Edit("Food", [&](Json& r) { r[0][c.key] = c.value; });
        const auto errors = Check();
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.front().Text(), c.expected);
    }
}

TEST_F(ContentCheckTest, ARegisteredCheckRunsWithTheOthersAndReadsTheSameTables)
{
    // Both checks count here, so a first check that survived the second registration would make it
    // 2.
    int runs = 0;
    ContentCheck::Register("layouts", [&](ContentTables& t) -> std::vector<ContentError> {
        ++runs;
        if (t.Rows("Stage") == nullptr)
            return {};
        // The braces fill table, row, key and fault. The row is left empty, and the summary then
        // goes straight from the table to the key.
        return {{"MapSaveData/stage_1_1", {}, "Table", "has no cooking tables"}};
    });
    ContentCheck::Register("layouts", [&](ContentTables& t) -> std::vector<ContentError> {
        ++runs;
        // Reports its fault only if it can read "Stage", so the fault expected below also proves
        // that a registered check sees the tables given to Run.
        return t.Rows("Stage") ? std::vector<ContentError>{{"MapSaveData/stage_1_2", {}, "Seat", "is off the map"}}
                               : std::vector<ContentError>{};
    });
    const auto errors = Check();
    // Done before the assertions: the lambda refers to the local runs, and a failing ASSERT would
    // leave the test with the check still registered.
    ContentCheck::Unregister("layouts");
    EXPECT_EQ(runs, 1) << "a check of the same name is replaced";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(ContentCheck::Summary(errors), "MapSaveData/stage_1_2, Seat: is off the map");
    EXPECT_TRUE(Check().empty());

    tables.erase("Item");
    tables.erase("ItemType");
    // Two tables are gone, so there are two faults; the summary spells out the first and only
    // counts the other.
    EXPECT_THAT(ContentCheck::Summary(Check()), testing::EndsWith("(and 1 more fault)"));
}

// The one list of Define keys: every key the code reads is in it, read as a kind its value can be.
TEST(DefineKeysTest, EveryKeyTheCodeReadsIsListedWithAKindItsReaderCanRead)
{
    // Group 1 is the getter's kind and group 2 the key. Only a literal key directly after the
    // parenthesis matches, so a key passed through a variable or split over two lines escapes this
    // test.
    const std::regex call(R"re(GetDefine(Int|Float|Double|Long)Value\("([^"]+)"\))re");
    std::set<std::string> read;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / "src")) {
        if (!entry.is_regular_file())
            continue;
        // Must be a named string that outlives the loop below, because the regex iterator and its
        // matches point into it.
        const std::string source = ReadFile(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
            const std::string getter = (*it)[1], key = (*it)[2];
            read.insert(key);
            const DefineKey* listed = FindDefineKey(key);
            // Stops the test, as the entry is dereferenced further down.
            ASSERT_NE(listed, nullptr) << key << " is read in " << entry.path() << " but not listed";
            // A reader may be wider than the listed kind, never narrower.
            const std::map<std::string, std::set<DefineKind>> reads = {
                {"Int", {DefineKind::Int32}},
                {"Long", {DefineKind::Int32, DefineKind::Int64}},
                {"Float", {DefineKind::Int32, DefineKind::Float32}},
                {"Double", {DefineKind::Int32, DefineKind::Int64, DefineKind::Float32, DefineKind::Float64}},
            };
            // A key listed as Int64 may be read by the Long or Double getter, but fails here if
            // the Int or Float getter reads it.
            EXPECT_TRUE(reads.at(getter).contains(listed->kind)) << key << " read by GetDefine" << getter;
        }
    }
    // If the getters were renamed, the pattern would match nothing and the loop above would pass
    // without checking a single key.
    EXPECT_FALSE(read.empty());
    std::set<std::string_view> names;
    // insert reports false for a name already in the set, which catches a second entry for the
    // same key.
    for (const DefineKey& key : defineKeys)
        EXPECT_TRUE(names.insert(key.key).second) << key.key << " is listed twice";
}

}  // namespace
}  // namespace tov
