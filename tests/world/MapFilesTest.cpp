/*
 * Checks how a stage's map files are read, written and turned into furniture. The first tests feed
 * JSON text straight to MapSaverUtility::ParseLayout, whose result carries an optional record and
 * a list of errors and can test false while still holding a record. The tests that need packaged
 * files call PrepareGameAssets first and skip when it fails. The last two go the other way and
 * further: from placed pictures to records, and from a layout to the furniture MapManager builds.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/world/SpriteRenderer.h"
#include "service/cooking/Food.h"
#include "service/cooking/SpriteParts.h"
#include "service/guest/Guest.h"
#include "service/serving/Serving.h"
#include "service/serving/ServingTable.h"
#include "support_game/GameAssets.h"
#include "world/map/MapManager.h"
#include "world/map/MapSaverUtility.h"

namespace tov {
namespace {

// Matches `word` as a case-sensitive substring, so the tests pin only the telling part of a
// message. An empty list gives false, which makes a missing error fail the check.
bool AnyMentions(const std::vector<std::string>& lines, std::string_view word)
{
    for (const std::string& line : lines)
        if (line.find(word) != std::string::npos)
            return true;
    return false;
}

class MapFilesTest : public testing::Test {
protected:
    // Quiet does not stop errors from being recorded: tests below still find them in
    // Log::Errors().
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override
    {
        // The log is shared by the whole test program, so both its quiet mode and its errors would
        // otherwise carry over into the next test.
        Log::SetQuiet(false);
        Log::ClearErrors();
    }
    Scene scene;
};

TEST_F(MapFilesTest, StageFilesAreNamedByPlainDecimalIndexes)
{
    EXPECT_EQ(MapSaverUtility::LayoutName(2, 10), "MapSaveData/stage_2_10");
    EXPECT_EQ(MapSaverUtility::StageFileName(1, 3), "MapSaveData/stage_1_3.stage");
    EXPECT_EQ(MapManager::GetStagePath(), "StageResources/");
}

TEST_F(MapFilesTest, MissingKeysKeepTheDefaultsOfANewRecord)
{
    // Only a few keys are given, so each check below either reads a given value or the default of
    // one left out. For instance, the guest group has no position and must come back at (0, 0).
    const auto read = MapSaverUtility::ParseLayout(
        R"({"cookingTableList": [{"position": {"x": 1, "y": 2.5}, "stageAreaType": 2,
            "toolTableSprite": {"name": "stand_1", "sortingOrder": 7}}],
            "guestTableList": [{"tableSpriteList": [{"name": "table_1"}],
                "tableList": [{"tableIndex": 1, "seatList": [{"seatIndex": 4}]}]}]})",
        "fixture");
    ASSERT_TRUE(read) << (read.errors.empty() ? "" : read.errors[0]);
    const StageJsonData& data = *read.data;
    // The pass is optional rather than empty by default, so a stage without one can be told from
    // one whose pass has no spots.
    EXPECT_FALSE(data.servingTable.has_value());
    ASSERT_EQ(data.cookingTableList.size(), 1u);
    EXPECT_EQ(data.cookingTableList[0].position, (PointJson{1, 2.5f}));
    EXPECT_EQ(data.cookingTableList[0].stageAreaType, StageAreaType::ChefArea);
    EXPECT_TRUE(data.cookingTableList[0].cookingJsonList.empty());
    const TableJson& table = data.guestTableList.at(0).tableList.at(0);
    EXPECT_EQ(data.guestTableList[0].position, (PointJson{0, 0}));
    EXPECT_EQ(table.tableIndex, 1);
    EXPECT_TRUE(table.orderSeatList.empty());
    EXPECT_FALSE(table.seatList.at(0).chair);
    EXPECT_EQ(table.seatList[0].seatIndex, 4);
    EXPECT_TRUE(table.seatCounter.counterSprite.name.empty());
}

TEST_F(MapFilesTest, TheServingPassIsThereOnlyWhenTheFileNamesOne)
{
    const auto read = MapSaverUtility::ParseLayout(
        R"({"servingTable": {"position": {"x": 0, "y": 9}, "servingList": [{"localPos": {"x": -1, "y": 0.9},
            "servingSprite": {"name": "pass_spot_1", "sortingOrder": 3}, "chefPos": {"x": 0, "y": 1.1},
            "partPos": {"x": 0, "y": -1.9}}]}})",
        "fixture");
    ASSERT_TRUE(read);
    ASSERT_TRUE(read.data->servingTable.has_value());
    EXPECT_EQ(read.data->servingTable->servingList.at(0).partPos, (PointJson{0, -1.9f}));
    EXPECT_TRUE(read.data->cookingTableList.empty());
    EXPECT_TRUE(read.data->guestTableList.empty());
}

// What was written reads back the same, the pass included.
TEST_F(MapFilesTest, TheWrittenTextReadsBackTheSame)
{
    StageJsonData data;
    data.guestTableList.push_back({{3, 7}, {{"table_1"}}, {{{0, 0}, 2, {{{-1, 1}, {0, 0}, 5, true, {"chair_1"}}}, {}, {}, {}}}});
    data.servingTable = ServingTableJson{{0, 12}, {{{1, 0.9f}, {"pass_spot_1", 0}, {0, 1.1f}, {0, -1.9f}}}, {}};
    const auto read = MapSaverUtility::ParseLayout(MapSaverUtility::LayoutText(data), "written");
    ASSERT_TRUE(read);
    // Comparing texts shows a value that was written but lost in reading, as the second text would
    // then hold its default.
    EXPECT_EQ(MapSaverUtility::LayoutText(*read.data), MapSaverUtility::LayoutText(data));
    // A key the writer left out would be absent from both texts and go unnoticed there, so this
    // flag is also checked on the record itself.
    EXPECT_TRUE(read.data->guestTableList.at(0).tableList.at(0).seatList.at(0).chair);
}

// A stage whose layout cannot be read is a content error that says which file and why; the stage
// is then built without furniture instead of failing.
TEST_F(MapFilesTest, AnUnreadableLayoutIsAClearErrorNeverACrash)
{
    struct Case {
        const char* text;
        const char* mentions;
        bool record;  ///< a record still comes back, with defaults where the text was wrong
    };
    // The first three texts are not JSON or have no object at the root, so there is nothing to
    // fill and no record. The others have a proper root with a bad part inside; they fail too, but
    // keep a record.
    const Case cases[] = {
        {"not json at all", "not readable JSON", false},
        {"[1, 2, 3]", "must hold one JSON object", false},
        {"\"stage\"", "must hold one JSON object", false},
        {R"({"guestTableList": 5})", "guestTableList", true},
        {R"({"cookingTableList": [{"position": {"x": "left"}}]})", "cookingTableList", true},
        {R"({"guestTableList": [{"tableList": [{"tableIndex": 0}]}]})", "needs at least one picture", true},
        {R"({"servingTable": []})", "servingTable", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for every case, so that the log check at the end cannot pass on an error left by
        // the case before.
        Log::ClearErrors();
        const auto read = MapSaverUtility::ParseLayout(c.text, "MapSaveData/stage_9_9");
        EXPECT_FALSE(read);
        EXPECT_EQ(read.data.has_value(), c.record);
        EXPECT_TRUE(AnyMentions(read.errors, c.mentions)) << (read.errors.empty() ? "no error" : read.errors[0]);
        // The stage's name is not in the text; it comes from the second argument, which
        // ParseLayout puts into its errors.
        EXPECT_TRUE(AnyMentions(read.errors, "stage_9_9"));
        EXPECT_FALSE(Log::Errors().empty()) << "the error reaches the log";
    }
}

TEST_F(MapFilesTest, AStageWithoutALayoutFileIsBuiltEmptyAndSaysSo)
{
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    // Cleared after the assets are prepared, so that the message looked for below can only come
    // from LoadMap.
    Log::ClearErrors();
    // LoadMap returns a plain record and reports through the log alone, unlike TryLoadMap, whose
    // result carries the errors.
    const StageJsonData data = MapSaverUtility::LoadMap(9, 9);
    EXPECT_TRUE(data.cookingTableList.empty());
    EXPECT_TRUE(data.guestTableList.empty());
    EXPECT_FALSE(data.servingTable.has_value());
    EXPECT_TRUE(AnyMentions(Log::Errors(), "stage 9-9 has no layout file MapSaveData/stage_9_9"));
    EXPECT_FALSE(MapSaverUtility::TryLoadStageFile(9, 9));
}

TEST_F(MapFilesTest, EveryPackagedStageReadsWithoutAnError)
{
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    // Three areas of seven stages make 21. The bounds are fixed, so a stage added beyond them is
    // not read here until they are raised.
    for (int area = 1; area <= 3; ++area)
        for (int stage = 1; stage <= 7; ++stage) {
            SCOPED_TRACE(testing::Message() << "stage " << area << "-" << stage);
            const auto layout = MapSaverUtility::TryLoadMap(area, stage);
            // EXPECT rather than ASSERT lets the loop go on, so one run lists every stage that
            // does not read.
            EXPECT_TRUE(layout) << (layout.errors.empty() ? "" : layout.errors[0]);
            const auto file = MapSaverUtility::TryLoadStageFile(area, stage);
            EXPECT_TRUE(file) << (file.errors.empty() ? "" : file.errors[0]);
        }
}

// The records made from what is on the map name pictures as the layout files do.
TEST_F(MapFilesTest, RecordsOfPlacedPicturesNameThemAsTheFilesDo)
{
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    GameObject& object = scene.Create("part");
    object.transform().SetLocalPosition({1.5f, -0.25f, 0});
    auto& renderer = object.AddComponent<SpriteRenderer>();
    const auto& part = object.AddComponent<SpriteParts>();
    renderer.SetSprite(&Resources::GetSprite("StageResources/CookingTable/part_pot_1"));
    renderer.sortingOrder = -42;
    const PartsJson record = PartsJson::From(part, renderer);
    // The record keeps the bare name: the folder "StageResources/CookingTable/" of the sprite's
    // path is dropped, as in the layout files.
    EXPECT_EQ(record.sprite.name, "part_pot_1");
    EXPECT_EQ(record.sprite.sortingOrder, -42);
    EXPECT_EQ(record.localPosition, (PointJson{1.5f, -0.25f}));
    // A renderer without a picture, or a null sprite, gives an empty name.
    renderer.SetSprite(static_cast<const Sprite*>(nullptr));
    EXPECT_EQ(SpriteRenderJson::From(renderer).name, "");
    EXPECT_EQ(SpriteJson::From(nullptr).name, "");

    SpriteJson picture{"table_1"};
    // The name changes only if it equals the first argument: "table_1" is not "table_2" and stays,
    // while the next call matches and makes it "table_3".
    picture.ChangeSpriteKey("table_2", "table_3");
    EXPECT_EQ(picture.name, "table_1");
    picture.ChangeSpriteKey("table_1", "table_3");
    EXPECT_EQ(picture.name, "table_3");
}

TEST_F(MapFilesTest, ThePreviewLaysOutAStagesFurnitureAndClearsIt)
{
    if (!PrepareGameAssets())
        GTEST_SKIP() << "the packaged assets are not mounted";
    MapManager& map = MapManager::Instance();
    // Load takes its stage from these two indexes, so they have to be set before it.
    map.areaIndex = 1;
    map.stageIndex = 3;
    map.Load();
    // `data` is the layout as read and the lists are what was built from it. The checks for
    // emptiness keep 0 == 0 from passing as a match.
    EXPECT_EQ(map.cookingTableList.size(), map.data.cookingTableList.size());
    EXPECT_FALSE(map.cookingTableList.empty());
    EXPECT_EQ(map.guestTableList.size(), map.data.guestTableList.size());
    EXPECT_FALSE(map.guestTableList.empty());
    EXPECT_TRUE(map.servingTable);
    map.Clear();
    EXPECT_TRUE(map.cookingTableList.empty());
    EXPECT_TRUE(map.guestTableList.empty());
    EXPECT_FALSE(map.servingTable);
    // Only the area changes, so this asks for stage 9-3, which has no layout; `data` must still
    // have as many guest groups as stage 1-3.
    map.areaIndex = 9;
    map.Load();
    EXPECT_EQ(map.data.guestTableList.size(), MapSaverUtility::TryLoadMap(1, 3).data->guestTableList.size())
        << "a stage without a layout keeps the last one";
}

}  // namespace
}  // namespace tov
