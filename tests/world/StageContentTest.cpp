#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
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
