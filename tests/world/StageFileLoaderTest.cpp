/*
 * Checks how a stage file record becomes a stage in the scene. The fixture fills one small record
 * by hand; two tests give it to StageFileLoader::Build, which returns its errors as a list, and
 * then search the stage's children for what was laid. The third test goes through
 * StageFileLoader::Load with packaged files, where the outcome is a bool and the errors go to the
 * Log. Since that Log is shared, it is emptied around each test.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/data/Global.h"
#include "foundation/main/CookingTablePreviewUI.h"
#include "engine/asset/Resources.h"
#include "support_game/GameAssets.h"
#include "support_game/TestTables.h"
#include "world/daylight/DayLightAction.h"
#include "world/map/StageFileJson.h"
#include "world/map/StageFileLoader.h"
#include "world/path/BlockItem.h"
#include "world/stage/Stage.h"

namespace tov {
namespace {

class StageFileLoaderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The skip leaves SetUp at once and the test body does not run, but gtest still calls
        // TearDown, so the quiet flag is reset on this path too.
        if (!PrepareGameAssets())
            GTEST_SKIP() << "the packaged assets are not mounted";
        Log::SetQuiet(true);
        // The caption's text comes from the game's own texts.
        for (const char* table : {"Define", "LocalKey"})
            tables.Set(table, Resources::ReadText(std::string("JsonDataFolder/") + table).value_or("[]"));
        // Global::Init runs after both tables are set, since the caption is later compared with
        // Global::GetLocalData. What it logs is cleared next, so the Load test can count errors
        // from zero.
        ASSERT_TRUE(tables.Run(Global::Init()));
        Log::ClearErrors();
        // Rows are the outer loop, so waypoint (x, y) lands at index y * 3 + x: (2, 0) is 2, (1,
        // 2) is 7 and the one seat, (2, 2), is 8. The index checks on the built waypoints rely on
        // this order.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                file.wayPointList.push_back(Way(x, y, x == 2 && y == 2));
        file.startBlock = {0, 0};
        file.endBlock = {5, 5};  // off the grid
        file.partTimeCatStandingList = {{1, 1}, {2, 0}};
        file.hireCatStanding = {1, 2};
        file.camera = {0, 12.4f};
        file.mapSize = 22;
        file.enterFunnel = 11;
        file.guideTextKey = "tutorial_desc_4";
        file.guidePosition = {0.5f, 1.5f};
        // Two by two tiles, 2 apart, starting at (-5, 1): the last one lies at (-5 + 2, 1 + 2) =
        // (-3, 3).
        file.tileList.push_back({"Room/floor_1", {-5, 1}, 2, 2, {2, 2}, -3000000});
        // One flat and one standing prop, so that the test can tell the two destinations apart:
        // the rug is expected under the room root, the plant under PropRoot.
        file.propList.push_back({"Props/rug_1", {0, 1}, true, -2800000, false});
        file.propList.push_back({"Props/plant_1", {2, 1}, false, 0, true});
        file.dayLightList.push_back({{1, 1}, {2, 3}, false, true, false, "DayLight/light_1"});
    }
    void TearDown() override
    {
        Log::SetQuiet(false);
        Log::ClearErrors();
    }
    static BlockJson Way(float x, float y, bool seat)
    {
        BlockJson way;
        way.blockPosition = {x, y};
        way.seat = seat;
        return way;
    }

    Scene scene;
    TestTables tables;
    StageFileJson file;
};

TEST_F(StageFileLoaderTest, FillsTheStageAndSaysWhichSpotNamesNoWaypoint)
{
    GameObject& object = scene.Create("Stage_1_1");
    // Switched off before the Stage component is added, as in every test here. The child searches
    // below therefore pass true, to take in inactive objects as well.
    object.SetActive(false);
    Stage& stage = object.AddComponent<Stage>();
    const auto errors = StageFileLoader::Build(stage, file, "stage file");

    // Fatal on a wrong count, because the next line indexes the list. The single error also shows
    // that a bad end block does not stop the rest from being built.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "stage file: the end block at (5, 5) lies on no waypoint");
    EXPECT_FALSE(stage.EndBlock);
    ASSERT_TRUE(stage.StartBlock);
    EXPECT_EQ(stage.StartBlock->transform().position(), glm::vec3(0, 0, 0));

    std::vector<BlockItem*> ways;
    stage.WayRoot->GetComponentsInChildren(ways, true);
    ASSERT_EQ(ways.size(), 9u);
    EXPECT_TRUE(ways[8]->seat);
    EXPECT_FALSE(ways[0]->seat);
    EXPECT_EQ(ways[8]->gameObject().name, "WayPoint");
    ASSERT_EQ(stage.partTimeCatStandingBlockList.size(), 2u);
    // Compared as pointers: a standing spot must be the very BlockItem of its waypoint, not
    // another one at the same place. Spot (2, 0) is index 0 * 3 + 2 = 2, and the hired cat's (1,
    // 2) is 2 * 3 + 1 = 7.
    EXPECT_EQ(stage.partTimeCatStandingBlockList[1].get(), ways[2]);
    EXPECT_EQ(stage.hireCatStandingBlock.get(), ways[7]);

    // Standing decor goes with the furniture, ordered by height later; flat decor and floors keep
    // their own order beside it.
    std::vector<SpriteRenderer*> standing;
    stage.PropRoot->GetComponentsInChildren(standing, true);
    ASSERT_EQ(standing.size(), 1u);
    EXPECT_TRUE(standing[0]->flipX);
    GameObject* room = object.Find(StageFileLoader::roomRootName);
    ASSERT_NE(room, nullptr);
    std::vector<SpriteRenderer*> flat;
    room->GetComponentsInChildren(flat, true);
    ASSERT_EQ(flat.size(), 5u) << "four floor tiles and the rug";
    EXPECT_EQ(flat[3]->transform().position(), glm::vec3(-3, 3, 0));
    EXPECT_EQ(flat[4]->sortingOrder, -2800000);

    EXPECT_EQ(stage.cameraTrm->position(), glm::vec3(0, 12.4f, 0));
    EXPECT_EQ(stage.mapSize, 22);
    EXPECT_EQ(stage.enterFunnel, 11);
    ASSERT_TRUE(stage.tempIapTrm);
    // activeSelf is asked here and for the caption and preview, since the whole stage is inactive
    // and activeInHierarchy would be false for anything under it.
    EXPECT_FALSE(stage.tempIapTrm->gameObject().activeSelf()) << "the offer cat's spot shows only with an offer";
    // The caption and the preview wait, hidden, for the tutorial.
    ASSERT_TRUE(stage.guideCvs && stage.guideText && stage.cookingTablePreviewUI);
    EXPECT_EQ(stage.guideText->text(), Global::GetLocalData("tutorial_desc_4"));
    // Without this, the comparison above would also hold if the key were missing and both sides
    // came back empty.
    EXPECT_FALSE(stage.guideText->text().empty());
    EXPECT_FALSE(stage.guideCvs->gameObject().activeSelf());
    EXPECT_EQ(stage.guideCvs->transform().position(), glm::vec3(0.5f, 1.5f, 0));
    EXPECT_FALSE(stage.cookingTablePreviewUI->gameObject().activeSelf());

    std::vector<DayLightAction*> zones;
    object.GetComponentsInChildren(zones, true);
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_FALSE(zones[0]->isLightON);
    EXPECT_TRUE(zones[0]->isLightUpdate);
    EXPECT_EQ(zones[0]->GetComponent<BoxCollider2D>()->size, glm::vec2(2, 3));
}

TEST_F(StageFileLoaderTest, APackagedStageLoadsCleanlyAndAMissingOneSaysSo)
{
    GameObject& missing = scene.Create("Stage_9_9");
    missing.SetActive(false);
    Stage& none = missing.AddComponent<Stage>();
    EXPECT_FALSE(StageFileLoader::Load(none, 9, 9));
    EXPECT_FALSE(none.StartBlock);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("stage 9-9 has no stage file"), std::string::npos) << Log::Errors()[0];

    // Drops the expected error of stage 9-9, so that the packaged stage is judged on its own
    // errors.
    Log::ClearErrors();
    GameObject& object = scene.Create("Stage_1_1");
    object.SetActive(false);
    Stage& stage = object.AddComponent<Stage>();
    EXPECT_TRUE(StageFileLoader::Load(stage, 1, 1));
    // gtest evaluates the streamed message only when the check fails, so Errors()[0] is read only
    // if there is an entry.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors()[0];
    EXPECT_TRUE(stage.StartBlock && stage.EndBlock && stage.hireCatStandingBlock);
    EXPECT_FALSE(stage.partTimeCatStandingBlockList.empty());
    EXPECT_GE(stage.mapSize, 2 * 9.6f);
}

TEST_F(StageFileLoaderTest, ATileRecordOfMoreTilesThanAStageHoldsLaysNoneAndSaysSo)
{
    // Ten billion tiles would hold start-up for hours; the records beside it are laid as before.
    file.tileList.push_back({"Room/floor_1", {0, 0}, 100000, 100000, {1, 1}, 0});
    // Moves the end block onto a waypoint, so the oversized tile record is the only error left.
    // That record is tileList[1] because the fixture's floor is already at index 0.
    file.endBlock = {2, 2};
    GameObject& object = scene.Create("Stage_1_1");
    object.SetActive(false);
    Stage& stage = object.AddComponent<Stage>();
    const auto errors = StageFileLoader::Build(stage, file, "stage file");

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "stage file.tileList[1]: 100000 by 100000 tiles are more than a stage holds (10000 at "
                         "most); none is laid");
    std::vector<SpriteRenderer*> flat;
    object.Find(StageFileLoader::roomRootName)->GetComponentsInChildren(flat, true);
    EXPECT_EQ(flat.size(), 5u) << "the four floor tiles and the rug";
}

}  // namespace
}  // namespace tov
