#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "foundation/data/ContentCheck.h"
#include "foundation/data/JsonRecord.h"
#include "support_game/GameAssets.h"
#include "world/map/MapSaverUtility.h"
#include "world/map/StageContentCheck.h"
#include "world/stage/StageData.h"

namespace tov {
namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out;
}

class StageContentTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        const auto text = Resources::ReadText("JsonDataFolder/Stage");
        ASSERT_TRUE(text);
        auto list = JsonRecord::FromText<std::vector<StageData>>(*text, "Stage");
        ASSERT_TRUE(list);
        rows = *list;
    }
    void TearDown() override
    {
        Log::SetQuiet(false);
        Log::ClearErrors();
    }

    const StageData& Row(int area, int stage) const
    {
        for (const StageData& row : rows)
            if (row.Area == area && row.Stage == stage)
                return row;
        throw std::runtime_error("no row");
    }

    /// Runs `check` over every stage of the table with its layout and its stage file, each under
    /// the stage's name; a stage whose files do not load fails on its own and the rest go on.
    void EachStage(const std::function<void(const StageData&, const StageJsonData&, const StageFileJson&)>& check)
    {
        for (const StageData& row : rows) {
            SCOPED_TRACE(std::to_string(row.Area) + "-" + std::to_string(row.Stage));
            const auto layout = MapSaverUtility::TryLoadMap(row.Area, row.Stage);
            const auto file = MapSaverUtility::TryLoadStageFile(row.Area, row.Stage);
            if (!layout || !file) {
                ADD_FAILURE() << "the stage's files do not load";
                continue;
            }
            check(row, *layout.data, *file.data);
        }
    }

    Scene scene;
    std::vector<StageData> rows;
};

TEST_F(StageContentTest, EveryStageIsWholeAndAgreesWithItsRow)
{
    EXPECT_EQ(rows.size(), 21u);
    const auto errors = StageContentCheck::CheckAll(rows);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// A broken copy of one stage fails with a line that says what is wrong and where.
TEST_F(StageContentTest, ABrokenCopyOfAStageSaysWhatIsWrong)
{
    struct Case {
        const char* what;
        std::function<void(StageData&, StageJsonData&, StageFileJson&)> breakIt;
        const char* mentions;
    };
    const auto firstTable = [](StageJsonData& l) -> TableJson& { return l.guestTableList.at(0).tableList.at(0); };
    const Case cases[] = {
        {"a seat moved off its waypoint",
         [&](StageData&, StageJsonData& l, StageFileJson&) { firstTable(l).seatList.at(0).localPos.x += 0.5f; },
         "a seat of table 1 of group 1 (seat rank"},
        {"the waypoints to the dining room removed",
         [](StageData&, StageJsonData&, StageFileJson& f) {
             std::erase_if(f.wayPointList, [](const BlockJson& b) { return b.blockPosition.y == 2; });
         },
         "cannot be reached from the start block"},
        {"a cook's place flagged away",
         [](StageData&, StageJsonData& l, StageFileJson&) { l.cookingTableList.at(0).cookingJsonList.at(0).cookingPos.y = 0.5f; },
         "the cook's place of cooking table 1 spot 1"},
        {"the pass gone from a pass stage",
         [](StageData&, StageJsonData& l, StageFileJson&) { l.servingTable.reset(); },
         "sends dishes over the serving pass"},
        {"a stage of another kind whose kitchen has no pass",
         [](StageData& r, StageJsonData& l, StageFileJson&) {
             r.Map_Type = 4;
             l.servingTable.reset();
         },
         "the kitchen tables of Map_Type 4 send dishes over the serving pass"},
        {"one dish more in the row",
         [](StageData& r, StageJsonData&, StageFileJson&) { r.Food_Num += 1; },
         "the stage's row has Food_Num"},
        {"a group without pictures",
         [](StageData&, StageJsonData& l, StageFileJson&) { l.guestTableList.at(0).tableSpriteList.clear(); },
         "table group 1 has no picture"},
        {"a picture that does not exist",
         [](StageData&, StageJsonData&, StageFileJson& f) { f.propList.at(0).name = "Props/nothing_here"; },
         "there is no picture StageResources/Props/nothing_here"},
        {"a locked table ranked before the open ones",
         [&](StageData&, StageJsonData& l, StageFileJson&) {
             for (auto& group : l.guestTableList)
                 for (auto& table : group.tableList)
                     if (table.tableIndex > 0)
                         table.seatList.at(0).seatIndex = 0;
         },
         "table seats of unlock index"},
        {"the start block off the grid",
         [](StageData&, StageJsonData&, StageFileJson& f) { f.startBlock = {40, 40}; },
         "the start block at (40, 40) lies on no waypoint"},
        {"the camera started at the map's foot",
         [](StageData&, StageJsonData&, StageFileJson& f) { f.camera.y = 2; },
         "the camera marker at height 2 shows more than the map"},
        {"the camera started above the map's top",
         [](StageData&, StageJsonData&, StageFileJson& f) { f.camera.y = f.mapSize - 1; },
         "shows more than the map"},
    };
    const StageData row = Row(1, 3);
    const auto layout = MapSaverUtility::TryLoadMap(1, 3);
    const auto file = MapSaverUtility::TryLoadStageFile(1, 3);
    ASSERT_TRUE(layout && file);
    ASSERT_TRUE(StageContentCheck::Check(row, *layout.data, *file.data, "copy").empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageData brokenRow = row;
        StageJsonData brokenLayout = *layout.data;
        StageFileJson brokenFile = *file.data;
        c.breakIt(brokenRow, brokenLayout, brokenFile);
        const auto errors = StageContentCheck::Check(brokenRow, brokenLayout, brokenFile, "copy of 1-3");
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(Joined(errors).find(c.mentions), std::string::npos) << Joined(errors);
        EXPECT_EQ(errors[0].rfind("copy of 1-3: ", 0), 0u) << errors[0];
    }
}

// A group of two tables shows the first alone, then both: the second may not open first.
TEST_F(StageContentTest, AGrowingGroupOpensItsTablesInTheOrderOfItsPictures)
{
    const StageData row = Row(1, 4);
    auto layout = MapSaverUtility::TryLoadMap(1, 4);
    const auto file = MapSaverUtility::TryLoadStageFile(1, 4);
    ASSERT_TRUE(layout && file);
    ASSERT_TRUE(StageContentCheck::Check(row, *layout.data, *file.data, "1-4").empty());
    const auto growing = std::ranges::find_if(layout.data->guestTableList, [](const GuestTableJson& g) {
        return g.tableSpriteList.size() > 1 && g.tableList.size() > 1
            && g.tableList[0].tableIndex != g.tableList[1].tableIndex;
    });
    ASSERT_NE(growing, layout.data->guestTableList.end()) << "1-4 has a group of two tables";
    std::swap(growing->tableList[0].tableIndex, growing->tableList[1].tableIndex);
    const std::string errors = Joined(StageContentCheck::Check(row, *layout.data, *file.data, "1-4"));
    EXPECT_NE(errors.find("so the group's picture would show that one closed"), std::string::npos) << errors;
}

// The main screen's side columns of buttons cover the room's outer edges: on every stage each
// cooking table's stand and spots stand between them, so that no table lies under a button.
TEST_F(StageContentTest, CookingTablesStandBetweenTheMainScreensSideButtons)
{
    // The columns' inner edges lie 366 canvas units from the middle, a hundredth of a world unit each.
    constexpr float kFreeHalfWidth = 3.66f;
    constexpr float kPixelsPerUnit = 100;
    EachStage([&](const StageData&, const StageJsonData& layout, const StageFileJson&) {
        const auto within = [&](const std::string& picture, float x) {
            const Sprite& sprite = Resources::GetSprite("StageResources/CookingTable/" + picture);
            const float width = sprite.size.x / kPixelsPerUnit;
            EXPECT_GE(x - sprite.pivot.x * width, -kFreeHalfWidth) << picture << " at " << x;
            EXPECT_LE(x + (1 - sprite.pivot.x) * width, kFreeHalfWidth) << picture << " at " << x;
        };
        for (const CookingTableJson& table : layout.cookingTableList) {
            within(table.toolTableSprite.name, table.position.x);
            for (const CookingJson& spot : table.cookingJsonList)
                within(spot.tableSprite.name, table.position.x + spot.localPosition.x);
        }
    });
}

// Every place a cat stands (its standing and box spots, the hired cat's, the offer cat's and the
// seller's, the cook's place at each spot, both sides of the pass, the counters where it takes orders
// and hands dishes over) keeps its body between the side buttons and above the bottom bar, and so do
// the waypoints where only cats walk: the kitchen and, on a drive-through, the shop behind the hatch.
TEST_F(StageContentTest, CatsStandAndWalkBetweenTheMainScreensSideButtons)
{
    // A cat is 1.3 units wide; the buttons' columns leave 3.66 units either side of the middle.
    constexpr float kFreeHalfWidth = 3.66f;
    constexpr float kCatHalfWidth = 0.65f;
    constexpr float kMaxX = kFreeHalfWidth - kCatHalfWidth;
    // The bottom bar's band over the map's foot when the view is scrolled all the way down.
    constexpr float kBottomBar = 1.6f;
    constexpr int kDriveThrough = 3;
    EachStage([&](const StageData& row, const StageJsonData& layout, const StageFileJson& f) {
        const auto clear = [&](const std::string& what, float x, float y) {
            EXPECT_LE(std::abs(x), kMaxX) << what << " at " << x << ", " << y;
            EXPECT_GE(y, kBottomBar) << what << " at " << x << ", " << y;
            EXPECT_LE(y, f.mapSize) << what << " at " << x << ", " << y;
        };
        const auto all = [&](const std::string& what, const std::vector<PointJson>& spots) {
            for (const PointJson& p : spots)
                clear(what, p.x, p.y);
        };
        all("a floor cat's standing spot", f.partTimeCatStandingList);
        all("a kitchen cat's standing spot", f.chefCatStandingList);
        all("a floor cat's box spot", f.partTimeCatBoxCreateList);
        all("a kitchen cat's box spot", f.chefCatBoxCreateList);
        clear("the hired cat's spot", f.hireCatStanding.x, f.hireCatStanding.y);
        clear("the offer cat's spot", f.tempIapPosition.x, f.tempIapPosition.y);
        clear("the seller's spot", f.visitCatPosition.x, f.visitCatPosition.y);
        for (const CookingTableJson& table : layout.cookingTableList)
            for (const CookingJson& spot : table.cookingJsonList)
                clear("a cook's place", table.position.x + spot.localPosition.x + spot.cookingPos.x,
                      table.position.y + spot.localPosition.y + spot.cookingPos.y);
        if (const auto& pass = layout.servingTable)
            for (const ServingJson& spot : pass->servingList) {
                const float x = pass->position.x + spot.localPos.x, y = pass->position.y + spot.localPos.y;
                clear("the pass's kitchen side", x + spot.chefPos.x, y + spot.chefPos.y);
                clear("the pass's floor side", x + spot.partPos.x, y + spot.partPos.y);
            }
        float lowestCounter = f.mapSize;
        for (const GuestTableJson& group : layout.guestTableList)
            for (const TableJson& table : group.tableList)
                for (const CounterJson* counter : {&table.seatCounter, &table.orderSeatCounter}) {
                    const float x = group.position.x + table.localPos.x + counter->localPos.x + counter->seatPos.x;
                    const float y = group.position.y + table.localPos.y + counter->localPos.y + counter->seatPos.y;
                    clear("a counter's cat", x, y);
                    lowestCounter = std::min(lowestCounter, y);
                }
        // Above the floor cats' row only cats walk; on a drive-through, from the hatch up.
        float catsOnly = 0;
        for (const PointJson& p : f.partTimeCatStandingList)
            catsOnly = std::max(catsOnly, p.y + 1);
        if (row.Map_Type == kDriveThrough)
            catsOnly = lowestCounter;
        for (const BlockJson& block : f.wayPointList)
            if (block.blockPosition.y >= catsOnly)
                EXPECT_LE(std::abs(block.blockPosition.x), kMaxX)
                    << "a waypoint where cats walk at " << block.blockPosition.x << ", " << block.blockPosition.y;
    });
}

// The main screen's bars lie over the map's top and foot: the wood bar with the counters and the
// stage gauge's card under it (2.9 units), and the bottom bar with its round buttons (2.6 units at
// the gold one in the middle). In the starting view (at or near the map's top) nothing of the
// kitchen lies under the top bars; scrolled to its foot nothing of the entrance lies under the
// bottom bar. In the starting view, what the player taps (a box spot, a cooking table) shows whole
// above the bottom bar and its buttons, or lies wholly behind the bar or below the screen's edge, to
// be scrolled to: it never peeks out half hidden.
TEST_F(StageContentTest, NothingOfTheMapLiesUnderTheMainScreensTopAndBottomBars)
{
    constexpr float kTopBand = 2.9f;
    constexpr float kBottomBand = 2.6f;
    constexpr float kBottomBar = 1.7f;
    constexpr float kHalfView = 9.6f;
    constexpr float kPixelsPerUnit = 100;
    // From its feet: a standing cat's height; a box from its shadow to its lid.
    constexpr float kCatHeight = 1.5f;
    constexpr float kBoxBelow = 0.3f, kBoxAbove = 1.6f;
    struct Extent {
        std::string what;
        float low, high;
        bool tapped;
    };
    EachStage([&](const StageData&, const StageJsonData& layout, const StageFileJson& f) {
        std::vector<Extent> extents;
        const auto cats = [&](const char* what, const std::vector<PointJson>& spots) {
            for (const PointJson& p : spots)
                extents.push_back({what, p.y, p.y + kCatHeight, false});
        };
        const auto boxes = [&](const char* what, const std::vector<PointJson>& spots) {
            for (const PointJson& p : spots)
                extents.push_back({what, p.y - kBoxBelow, p.y + kBoxAbove, true});
        };
        cats("a floor cat's standing spot", f.partTimeCatStandingList);
        cats("a kitchen cat's standing spot", f.chefCatStandingList);
        cats("the hired cat's spot", {f.hireCatStanding});
        cats("the offer cat's spot", {f.tempIapPosition});
        cats("the seller's spot", {f.visitCatPosition});
        boxes("a floor cat's box spot", f.partTimeCatBoxCreateList);
        boxes("a kitchen cat's box spot", f.chefCatBoxCreateList);
        const auto picture = [&](const std::string& name, float y) {
            const Sprite& sprite = Resources::GetSprite("StageResources/CookingTable/" + name);
            const float height = sprite.size.y / kPixelsPerUnit;
            extents.push_back({"the cooking table picture " + name, y - sprite.pivot.y * height,
                               y + (1 - sprite.pivot.y) * height, true});
        };
        for (const CookingTableJson& table : layout.cookingTableList) {
            picture(table.toolTableSprite.name, table.position.y);
            for (const CookingJson& spot : table.cookingJsonList) {
                picture(spot.tableSprite.name, table.position.y + spot.localPosition.y);
                const float cook = table.position.y + spot.localPosition.y + spot.cookingPos.y;
                extents.push_back({"a cook's place", cook, cook + kCatHeight, false});
            }
        }
        const float startFoot = f.camera.y - kHalfView;
        for (const Extent& e : extents) {
            SCOPED_TRACE(e.what + " from " + std::to_string(e.low) + " to " + std::to_string(e.high));
            EXPECT_GE(e.low, kBottomBand) << "under the bottom bar with the view at the map's foot";
            EXPECT_LE(e.high, startFoot + 2 * kHalfView - kTopBand)
                << "under the top bars in the starting view";
            if (e.tapped)
                EXPECT_TRUE(e.high <= startFoot + kBottomBar || e.low >= startFoot + kBottomBand)
                    << "half under the bottom bar in the starting view, whose foot is at " << startFoot;
        }
    });
}

TEST_F(StageContentTest, AStageWhoseFilesAreMissingSaysSo)
{
    StageData row = Row(1, 1);
    row.Area = 9;
    const auto errors = StageContentCheck::CheckStage(row);
    const std::string all = Joined(errors);
    EXPECT_NE(all.find("stage 9-1 has no layout file MapSaveData/stage_9_1"), std::string::npos) << all;
    EXPECT_NE(all.find("stage 9-1 has no stage file MapSaveData/stage_9_1.stage"), std::string::npos) << all;
}

}  // namespace
}  // namespace tov

namespace tov {
namespace {

// The stage files are part of the start-up check: the packaged tables pass it, and a "Stage" table
// that names a stage without files fails it with a line that names the file.
TEST_F(StageContentTest, TheStartUpCheckRunsOverTheStagesOfTheTablesItChecks)
{
    StageContentCheck::RegisterWithContentCheck();
    const auto packaged = [](std::string_view name) { return Resources::ReadText("JsonDataFolder/" + std::string(name)); };
    const auto sound = ContentCheck::Run(packaged);
    EXPECT_TRUE(sound.empty()) << ContentCheck::Summary(sound);

    const auto eighth = ContentCheck::Run([&](std::string_view name) -> std::optional<std::string> {
        auto text = packaged(name);
        if (name != "Stage" || !text)
            return text;
        auto stages = nlohmann::ordered_json::parse(*text);
        auto extra = stages[6];  // area 1's last stage, as an eighth
        extra["Idx"] = 999;
        extra["Stage"] = 8;
        stages.push_back(extra);
        return stages.dump();
    });
    ContentCheck::Unregister(StageContentCheck::checkName);
    const bool named = std::ranges::any_of(eighth, [](const ContentError& e) {
        return e.table == "MapSaveData" && e.Text().find("stage_1_8") != std::string::npos;
    });
    EXPECT_TRUE(named) << ContentCheck::Summary(eighth);
}

}  // namespace
}  // namespace tov
