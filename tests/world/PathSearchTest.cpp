#include <gtest/gtest.h>
#include "world/WaypointGrid.h"
#include "world/path/AStar.h"

namespace tov {
namespace {

using testing_world::Names;
using testing_world::WaypointGrid;
using Path = std::vector<std::string>;

class PathSearchTest : public testing::Test {
protected:
    Path Find(float x0, float y0, float x1, float y1)
    {
        return Names(AStarManager::PathFinding(grid.At(x0, y0), grid.At(x1, y1)));
    }
    WaypointGrid grid;
};

TEST_F(PathSearchTest, SameWaypointGivesItTwice)
{
    grid.Fill(0, 0, 2, 0);
    grid.Build();
    EXPECT_EQ(Find(1, 0, 1, 0), (Path{"1,0", "1,0"}));
}

// A seat ends a path but is never passed through; a seat one starts on is left normally.
TEST_F(PathSearchTest, SeatsAreEndsNeverThroughways)
{
    grid.Fill(0, 0, 1, 0);
    grid.Add(2, 0, true);
    grid.Fill(3, 0, 4, 0);
    grid.Fill(0, 1, 4, 1);
    grid.Build();
    const Path around = Find(0, 0, 4, 0);
    EXPECT_EQ(std::count(around.begin(), around.end(), "2,0"), 0);
    EXPECT_EQ(around.front(), "0,0");
    EXPECT_EQ(around.back(), "4,0");
    EXPECT_EQ(Find(0, 0, 2, 0), (Path{"0,0", "1,0", "2,0"}));
    EXPECT_EQ(Find(2, 0, 4, 0), (Path{"2,0", "3,0", "4,0"}));
}

// The cells beside a diagonal step need not exist, and of two equally cheap detours the one whose
// first step comes earlier in the neighbour order (up-right before down-right) wins.
TEST_F(PathSearchTest, DiagonalsNeedNoCornerAndTiesFollowTheNeighbourOrder)
{
    grid.Add(0, 0);
    grid.Add(1, 1);
    grid.Add(1, -1);
    grid.Add(2, 0);
    grid.Build();
    EXPECT_EQ(Find(0, 0, 2, 0), (Path{"0,0", "1,1", "2,0"}));
}

// From (1,0) both (1,1) and (2,1) cost 4 in all. (1,1) is taken first; (2,2), found from it, takes
// the slot it freed and so comes before (2,1), which was opened earlier in a later slot.
TEST_F(PathSearchTest, ANewEntryTakesTheSlotJustFreedAndWinsTiesFromIt)
{
    grid.Add(1, 0);
    grid.Add(2, 1);
    grid.Add(2, 2);
    grid.Add(1, 1);
    grid.Add(3, 2);
    grid.Build();
    EXPECT_EQ(Find(1, 0, 3, 2), (Path{"1,0", "1,1", "2,2", "3,2"}));
}

// (1,1) is first reached straight from the start; the equally cheap ways through (1,0) and (0,1)
// found later do not take it over.
TEST_F(PathSearchTest, AnOpenNodeKeepsItsFirstParentOnAnEqualCost)
{
    grid.Fill(0, 0, 1, 1);
    grid.Add(2, 2);
    grid.Build();
    EXPECT_EQ(Find(0, 0, 2, 2), (Path{"0,0", "1,1", "2,2"}));
}

TEST_F(PathSearchTest, TwoWaypointsOnOneSpotResolveToTheEarlierInTheHierarchy)
{
    BlockItem& first = grid.Add(0, 0);
    BlockItem& twin = grid.Add(0.00005f, 0);
    grid.Add(1, 0);
    grid.Build();
    EXPECT_EQ(&grid.At(0, 0), &first);
    int16_t id = -2;
    ASSERT_TRUE(AStarManager::Instance().board()->Exists(0.00005f, 0, id));
    EXPECT_EQ(id, first.block->id);
    // The twin is shadowed: its spot always resolves to the first, so no search ever reaches it.
    EXPECT_EQ(AStarManager::PathFinding(grid.At(1, 0), first),
              (std::vector<BlockItem*>{&grid.At(1, 0), &first}));
    EXPECT_TRUE(AStarManager::PathFinding(grid.At(1, 0), twin).empty());
}

TEST_F(PathSearchTest, InactiveWaypointsAreLeftOutAndTheIdsCloseUp)
{
    grid.Add(0, 0);
    grid.Add(1, 0).gameObject().SetActive(false);
    BlockItem& last = grid.Add(2, 0);
    grid.Build();
    EXPECT_EQ(AStarManager::Instance().itemList().size(), 2u);
    EXPECT_EQ(last.block->id, 1);
    EXPECT_EQ(AStarManager::GetBlockItem(*last.block), &last);
    EXPECT_EQ(AStarManager::GetBlockItem(glm::vec3(1, 0, 0)), nullptr);
    // The gap splits the row: no path, and the search says why.
    Log::ClearErrors();
    EXPECT_TRUE(AStarManager::PathFinding(grid.At(0, 0), last).empty());
    EXPECT_EQ(Log::Errors().size(), 1u);
}

TEST_F(PathSearchTest, ASearchBeyondFourHundredExpansionsAnswersTheDestinationAlone)
{
    // A wide field with the destination walled off far away: the search runs out of its budget.
    grid.Fill(0, 0, 30, 30);
    grid.Add(60, 0);
    grid.Build();
    EXPECT_EQ(Find(0, 0, 60, 0), (Path{"60,0"}));
    // A near destination in the same field is still found in full.
    EXPECT_EQ(Find(0, 0, 3, 0), (Path{"0,0", "1,0", "2,0", "3,0"}));
}

// A corridor runs into a 4 x 4 field whose far corner is the destination; every way there costs the
// same in all, so the open list is full of ties. The destination is taken the moment it is opened,
// which makes the search take exactly 401 nodes from the corridor's end at -393: the 401st taken is
// the destination itself, so the way is found. Passing over it for an earlier tie would run into
// the cap, and so does a corridor one longer.
TEST_F(PathSearchTest, TheDestinationIsTakenAsSoonAsItOpensAndTheFourHundredAndFirstNodeMayBeIt)
{
    for (int x = -393; x < 0; ++x)
        grid.Add(float(x), 0);
    grid.Fill(0, 0, 3, 3);
    grid.Build();
    const Path path = Find(-393, 0, 3, 3);
    // Along the corridor, then into the field by the first of the equally cheap steps each time.
    ASSERT_EQ(path.size(), 393u + 4u);
    EXPECT_EQ(path.front(), "-393,0");
    EXPECT_EQ(Path(path.end() - 5, path.end()), (Path{"-1,0", "0,1", "1,2", "2,2", "3,3"}));

    grid.Add(-394, 0);
    grid.Build();
    EXPECT_EQ(Find(-394, 0, 3, 3), (Path{"3,3"}));
}

TEST_F(PathSearchTest, PositionLookupsAndOffBoardEnds)
{
    grid.Fill(0, 0, 2, 0);
    grid.Build();
    EXPECT_NE(AStarManager::GetBlockItem(glm::vec3(2, 0, 0.000001f)), nullptr);
    EXPECT_EQ(AStarManager::GetBlockItem(glm::vec3(2.0001f, 0, 0)), nullptr);
    const Board& board = *AStarManager::Instance().board();
    Block stray(7, 7, false, 0);
    EXPECT_TRUE(AStar::Find(board, stray, *grid.At(0, 0).block).empty());
    int16_t id = 5;
    EXPECT_FALSE(board.Exists(0.5f, 0, id));
    EXPECT_EQ(id, -1);
}

TEST_F(PathSearchTest, OverDropsTheBoard)
{
    grid.Fill(0, 0, 1, 0);
    grid.Build();
    BlockItem& a = grid.At(0, 0);
    BlockItem& b = grid.At(1, 0);
    AStarManager& manager = AStarManager::Instance();
    manager.StartRoutine(manager.Over());
    EXPECT_EQ(manager.board(), nullptr);
    EXPECT_TRUE(AStarManager::PathFinding(a, b).empty());
    EXPECT_EQ(AStarManager::GetBlockItem(glm::vec3(0, 0, 0)), nullptr);
}

}  // namespace
}  // namespace tov
