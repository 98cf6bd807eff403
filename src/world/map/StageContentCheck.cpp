/*
 * Cross-checks a stage's table row, furniture layout and stage file, and returns one readable line
 * per disagreement. A check first compares counts and unlock order, then looks up the pictures,
 * then builds the walking board from the waypoints and tests that workers and guests can reach
 * their places on it. Problems are collected rather than stopping the run, so one pass shows them
 * together. The path searches can be switched off, which leaves the test that each place stands on
 * a waypoint. The same check serves a single stage, a whole table of rows, or the registered
 * content check.
 */
#include "world/map/StageContentCheck.h"
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <fmt/format.h>
#include "engine/asset/Resources.h"
#include "foundation/data/ContentCheck.h"
#include "foundation/data/JsonRecord.h"
#include "world/map/MapManager.h"
#include "world/map/MapSaverUtility.h"
#include "world/path/AStar.h"
#include "world/path/Block.h"
#include "world/path/Board.h"
#include "world/stage/StageData.h"

namespace tov {

namespace {

// These two map types must have a serving pass; the second also wants seats without chairs.
constexpr int kPassMapType = 2;
constexpr int kDriveThroughMapType = 3;
// The furniture's own test of "this waypoint is mine": squared distance below 0.00001 squared.
constexpr float kSameSpot = 9.9999994e-11f;
// How far a waypoint may stray from whole coordinates: 3.00005 passes, 3.001 is reported.
constexpr float kLatticeSlack = 0.0001f;

// A point in stage coordinates with the words that name it in an error.
struct Place {
    float x = 0;
    float y = 0;
    std::string what;
};

enum class Worker { Guest, Floor, Kitchen };

Place At(const PointJson& base, const PointJson& offset, std::string what)
{
    return {base.x + offset.x, base.y + offset.y, std::move(what)};
}

// One run over one stage. It keeps references to the row and both records, so they must outlive
// it, and Run moves the error list out, so an object is good for one run.
class StageCheck {
public:
    StageCheck(const StageData& row, const StageJsonData& layout, const StageFileJson& file, std::string name,
               bool paths)
        : row(row), layout(layout), file(file), name(std::move(name)), paths(paths)
    {
    }

    std::vector<std::string> Run()
    {
        Rows();
        Pictures();
        // The board must exist before Furniture and Spots, since both look places up among its
        // waypoints and Furniture also searches paths on it.
        BuildBoard();
        Furniture();
        Spots();
        return std::move(errors);
    }

private:
    template <class... A>
    void Error(fmt::format_string<A...> f, A&&... a)
    {
        errors.push_back(name + ": " + fmt::format(f, std::forward<A>(a)...));
    }

    void Rows()
    {
        // The row's counts are cast to size_t for the comparison, so a negative count becomes huge
        // and is reported as a mismatch.
        const auto tables = layout.cookingTableList.size();
        if (tables != size_t(row.Food_Num))
            Error("{} cooking tables, but the stage's row has Food_Num {}", tables, row.Food_Num);
        for (size_t i = 0; i < tables; ++i) {
            const auto spots = layout.cookingTableList[i].cookingJsonList.size();
            if (spots != size_t(row.Max_TNum))
                Error("cooking table {} has {} cooking spots, but the row's Max_TNum is {}", i + 1, spots, row.Max_TNum);
        }
        const bool wantsPass = row.Map_Type == kPassMapType || row.Map_Type == kDriveThroughMapType;
        if (wantsPass && !layout.servingTable)
            Error("Map_Type {} sends dishes over the serving pass, but the layout has none", row.Map_Type);
        if (!wantsPass && layout.servingTable)
            Error("Map_Type {} has no serving pass, but the layout has one", row.Map_Type);
        // Only where cooks serve do kitchen dishes go straight to the tables.
        const bool kitchenDishes = std::ranges::any_of(layout.cookingTableList, [](const CookingTableJson& t) {
            return t.stageAreaType == StageAreaType::ChefArea;
        });
        if (!wantsPass && row.Map_Type != 1 && kitchenDishes && !layout.servingTable)
            Error("the kitchen tables of Map_Type {} send dishes over the serving pass, but the layout has none",
                  row.Map_Type);
        if (layout.servingTable && layout.servingTable->servingList.empty())
            Error("the serving pass has no spots");
        // Drive-through stages want seats without chairs and the others want chairs, so a seat is
        // wrong when its chair flag equals this one. Order seats are not held to this.
        const bool drive = row.Map_Type == kDriveThroughMapType;
        int openSeats = 0;
        int openOrderSeats = 0;
        for (size_t g = 0; g < layout.guestTableList.size(); ++g) {
            const auto& group = layout.guestTableList[g];
            if (group.tableSpriteList.empty())
                Error("table group {} has no picture", g + 1);
            if (group.tableList.empty())
                Error("table group {} has no tables", g + 1);
            // A group's picture grows to its furthest open table; with pictures to grow through, a
            // table that opens before one listed ahead of it would show that one before it is open.
            if (group.tableSpriteList.size() > 1)
                for (size_t t = 1; t < group.tableList.size(); ++t)
                    if (group.tableList[t].tableIndex < group.tableList[t - 1].tableIndex)
                        Error("table {} of table group {} opens (unlock index {}) before table {} ahead of it "
                              "(unlock index {}), so the group's picture would show that one closed",
                              t + 1, g + 1, group.tableList[t].tableIndex, t, group.tableList[t - 1].tableIndex);
            for (const TableJson& table : group.tableList) {
                for (const SeatJson& seat : table.seatList)
                    if (drive == seat.chair)
                        Error("table group {} has a {} on a {} stage", g + 1, seat.chair ? "chair" : "seat without chair",
                              drive ? "drive-through" : "dining");
                // Unlock index 0 means open from the start. Table seats and order seats are
                // counted apart, because a stage needs at least one of each.
                if (table.tableIndex == 0) {
                    openSeats += int(table.seatList.size());
                    openOrderSeats += int(table.orderSeatList.size());
                }
            }
        }
        if (openSeats == 0)
            Error("no table seat is open at the stage start (unlock index 0)");
        if (openOrderSeats == 0)
            Error("no order seat is open at the stage start (unlock index 0)");
        SeatOrder(&TableJson::seatList, "table seats");
        SeatOrder(&TableJson::orderSeatList, "order seats");
    }

    /// Guests take the lowest free seats: the tables of an earlier unlock index must hold the lower
    /// seat ranks, or guests would sit at tables that are not there yet.
    void SeatOrder(std::vector<SeatJson> TableJson::*list, std::string_view what)
    {
        // Keyed by unlock index, so walking the map goes in opening order. An index whose tables
        // have no such seats does not appear, and its neighbours are then compared directly.
        std::map<int, std::pair<int, int>> ranks;  // unlock index -> lowest, highest seatIndex
        for (const auto& group : layout.guestTableList)
            for (const TableJson& table : group.tableList)
                for (const SeatJson& seat : table.*list) {
                    // The first seat of an index sets both ends of its range; later ones can only
                    // widen it.
                    auto [it, fresh] = ranks.try_emplace(table.tableIndex, seat.seatIndex, seat.seatIndex);
                    it->second.first = std::min(it->second.first, seat.seatIndex);
                    it->second.second = std::max(it->second.second, seat.seatIndex);
                }
        // Comparing neighbours is enough, since each range must lie wholly above the one before.
        // With ranks 0 to 3 at index 0, ranks 4 to 5 at index 1 pass, while 3 to 5 are reported,
        // because a shared rank counts as too low.
        for (auto it = ranks.begin(); it != ranks.end() && std::next(it) != ranks.end(); ++it) {
            const auto next = std::next(it);
            if (it->second.second >= next->second.first)
                Error("{} of unlock index {} rank as low as {}, below those of unlock index {} (up to {})", what,
                      next->first, next->second.first, it->first, it->second.second);
        }
    }

    // Looks a picture up under the stage picture root: folder "Seat/" and name "stool" become
    // "StageResources/Seat/stool". An empty name is an error only where a picture is required.
    void Picture(std::string_view folder, const std::string& picture, bool mayBeEmpty = true)
    {
        if (picture.empty()) {
            if (!mayBeEmpty)
                Error("a picture in {} has no name", folder);
            return;
        }
        const std::string full = MapManager::GetStagePath() + std::string(folder) + picture;
        // A picture used many times is looked up once, so a missing one gives a single error per
        // stage.
        if (!checkedPictures.insert(full).second)
            return;
        if (!Resources::HasSprite(full))
            Error("there is no picture {}", full);
    }

    // Passes over every picture name in both records. Table tops, cooking spots, pass spots, tiles
    // and props must name one; parts, seats, counters and zones may go without.
    void Pictures()
    {
        for (const auto& table : layout.cookingTableList) {
            Picture("CookingTable/", table.toolTableSprite.name, false);
            for (const auto& part : table.toolPartsList)
                Picture("CookingTable/", part.sprite.name);
            for (const auto& spot : table.cookingJsonList) {
                Picture("CookingTable/", spot.tableSprite.name, false);
                for (const auto& part : spot.partsList)
                    Picture("CookingTable/", part.sprite.name);
            }
        }
        for (const auto& group : layout.guestTableList) {
            for (const auto& picture : group.tableSpriteList)
                Picture("GuestTable/", picture.name);
            for (const auto& table : group.tableList) {
                for (const auto& seat : table.seatList)
                    Picture("Seat/", seat.seatSprite.name);
                for (const auto& seat : table.orderSeatList)
                    Picture("Seat/", seat.seatSprite.name);
                Picture("Seat/", table.seatCounter.counterSprite.name);
                Picture("Seat/", table.orderSeatCounter.counterSprite.name);
            }
        }
        if (layout.servingTable) {
            for (const auto& spot : layout.servingTable->servingList)
                Picture("ServingTable/", spot.servingSprite.name, false);
            for (const auto& part : layout.servingTable->partsList)
                Picture("ServingTable/", part.sprite.name);
        }
        // The names in the stage file carry their own folder, so none is put before them.
        for (const auto& tile : file.tileList)
            Picture("", tile.name, false);
        for (const auto& prop : file.propList)
            Picture("", prop.name, false);
        for (const auto& zone : file.dayLightList)
            Picture("", zone.picture);
    }

    // Turns the waypoint list into blocks and the board. A bad waypoint is reported but still
    // added, so the later checks can go on and find more.
    void BuildBoard()
    {
        std::vector<std::shared_ptr<Block>> blocks;
        std::unordered_map<int16_t, std::shared_ptr<Block>> dict;
        std::set<std::pair<long, long>> seen;
        for (size_t i = 0; i < file.wayPointList.size(); ++i) {
            const auto& p = file.wayPointList[i].blockPosition;
            if (std::abs(p.x - std::round(p.x)) > kLatticeSlack || std::abs(p.y - std::round(p.y)) > kLatticeSlack)
                Error("waypoint ({}, {}) is off the one-unit lattice", p.x, p.y);
            // Compared by rounded cell, so two points a hair apart count as the same place. Both
            // go onto the board, but the lookup by cell keeps the first.
            if (!seen.insert({std::lround(p.x), std::lround(p.y)}).second)
                Error("two waypoints stand at ({}, {})", p.x, p.y);
            if (p.y > file.mapSize)
                Error("waypoint ({}, {}) lies above the map's height {}", p.x, p.y, file.mapSize);
            // The block's id is its place in the list, held in 16 bits, so ids are unique only up
            // to 32768 waypoints. Walkable compares blocks by these ids.
            auto block = std::make_shared<Block>(p.x, p.y, file.wayPointList[i].seat, int16_t(i));
            dict[int16_t(i)] = block;
            // The lookup holds plain pointers; the blocks' shared ownership goes to the board
            // below, which must stay for as long as they are used.
            byCell.emplace(Cell(p.x, p.y), block.get());
            blocks.push_back(std::move(block));
        }
        board.emplace(std::move(blocks), std::move(dict));
    }

    // Whole numbers make a dependable key where floats would not: 2.99999 and 3.00001 both fall in
    // cell 3.
    static std::pair<long, long> Cell(float x, float y) { return {std::lround(x), std::lround(y)}; }

    /// The waypoint at this place: waypoints lie on the lattice, so only the nearest cell can hold it.
    const Block* Node(float x, float y) const
    {
        const auto found = byCell.find(Cell(x, y));
        if (found == byCell.end())
            return nullptr;
        const float dx = found->second->x - x;
        const float dy = found->second->y - y;
        // Being in the cell is not enough. The place must lie within about 0.00001 of the
        // waypoint, far closer than the lattice test asks: one 0.001 away shares the cell and
        // still finds nothing.
        return dx * dx + dy * dy < kSameSpot ? found->second : nullptr;
    }

    /// A path from one waypoint to the other within the search's cap; past the cap the search
    /// answers the destination alone.
    bool Walkable(const Block& from, const Block& to) const
    {
        // With paths off every pair counts as walkable, so only the waypoint tests remain.
        if (!paths)
            return true;
        const auto path = AStar::Find(*board, from, to);
        // The answer given past the cap has a single entry, so a real path needs at least two, and
        // its ends must be the blocks asked for.
        return path.size() >= 2 && path.front()->id == from.id && path.back()->id == to.id;
    }

    /// The place must stand on a waypoint that can be walked to from every start given; its
    /// waypoint, or none.
    const Block* Reach(const Place& place, const std::vector<const Block*>& starts, std::string_view from)
    {
        const Block* node = Node(place.x, place.y);
        if (node == nullptr) {
            Error("{} at ({}, {}) lies on no waypoint", place.what, place.x, place.y);
            return nullptr;
        }
        // Each start that fails gets its own error. Empty starts are skipped, because Starts has
        // already reported them. The node is returned even when a start cannot reach it, so the
        // caller can still test the way onward.
        for (const Block* start : starts)
            if (start != nullptr && !Walkable(*start, *node))
                Error("{} at ({}, {}) cannot be reached from {} at ({}, {}) within the search cap", place.what,
                      place.x, place.y, from, start->x, start->y);
        return node;
    }

    // Finds the waypoint of each point and reports those without one. Such a point still takes a
    // slot, as null, so the result has exactly one entry per point; Furniture relies on this when
    // it reads the first end block.
    std::vector<const Block*> Starts(const std::vector<PointJson>& points, std::string_view what)
    {
        std::vector<const Block*> out;
        for (const PointJson& p : points) {
            const Block* node = Node(p.x, p.y);
            if (node == nullptr)
                Error("{} at ({}, {}) lies on no waypoint", what, p.x, p.y);
            out.push_back(node);
        }
        return out;
    }

    // Checks that each place where someone stands can be walked to by those who use it: cooks to
    // cooking spots, guests to seats and on to the end, floor cats to counters, and both kinds of
    // cat to their side of the pass. Positions are nested, so each is summed down from its parent.
    void Furniture()
    {
        const auto start = Starts({file.startBlock}, "the start block");
        const auto end = Starts({file.endBlock}, "the end block");
        const auto floor = Starts(file.partTimeCatStandingList, "a floor cat's standing spot");
        const auto kitchen = Starts(file.chefCatStandingList, "a kitchen cat's standing spot");
        // With an empty list Reach has no start to search from and tests only the waypoint, so the
        // lack of standing spots is reported here. Map type 1 may do without kitchen cats.
        if (floor.empty())
            Error("there is no standing spot for floor cats");
        if (kitchen.empty() && row.Map_Type != 1)
            Error("there is no standing spot for kitchen cats");
        for (size_t t = 0; t < layout.cookingTableList.size(); ++t) {
            const auto& table = layout.cookingTableList[t];
            // The table's area decides whose standing spots the walk begins at.
            const bool chef = table.stageAreaType == StageAreaType::ChefArea;
            for (size_t s = 0; s < table.cookingJsonList.size(); ++s) {
                const auto& spot = table.cookingJsonList[s];
                // A table at (2, 5) with a spot at (1, 0) puts the spot at (3, 5); a cooking place
                // of (0, -1) then asks for a waypoint at (3, 4).
                const PointJson world{table.position.x + spot.localPosition.x, table.position.y + spot.localPosition.y};
                Reach(At(world, spot.cookingPos, fmt::format("the cook's place of cooking table {} spot {}", t + 1, s + 1)),
                      chef ? kitchen : floor, chef ? "a kitchen cat's standing spot" : "a floor cat's standing spot");
            }
        }
        for (size_t g = 0; g < layout.guestTableList.size(); ++g) {
            const auto& group = layout.guestTableList[g];
            for (size_t t = 0; t < group.tableList.size(); ++t) {
                const auto& table = group.tableList[t];
                // Group plus table, to which the seat and then its sitting place are added: (4,
                // 10), (1, 0), (-1, 0) and (0, -1) lead to (4, 9).
                const PointJson at{group.position.x + table.localPos.x, group.position.y + table.localPos.y};
                const auto label = fmt::format("table {} of group {}", t + 1, g + 1);
                // One loop serves both kinds of seat; the list's address tells them apart for the
                // wording.
                for (const auto* list : {&table.seatList, &table.orderSeatList})
                    for (const SeatJson& seat : *list) {
                        const PointJson seatAt{at.x + seat.localPos.x, at.y + seat.localPos.y};
                        const Place place = At(seatAt, seat.seatPos, fmt::format("{} {} (seat rank {})",
                            list == &table.seatList ? "a seat of" : "an order seat of", label, seat.seatIndex));
                        const Block* node = Reach(place, start, "the start block");
                        // A guest must also get out again, so the way from the seat to the end
                        // block is searched separately. It is skipped when either end has no
                        // waypoint, which has been reported already.
                        if (node != nullptr && end[0] != nullptr && !Walkable(*node, *end[0]))
                            Error("the end block cannot be reached from {} within the search cap", place.what);
                    }
                // Both counters are tested for each table, whether or not it has seats of that
                // kind.
                for (const CounterJson* counter : {&table.seatCounter, &table.orderSeatCounter}) {
                    const PointJson counterAt{at.x + counter->localPos.x, at.y + counter->localPos.y};
                    Reach(At(counterAt, counter->seatPos,
                             fmt::format("the {} counter of {}", counter == &table.seatCounter ? "serving" : "order",
                                         label)),
                          floor, "a floor cat's standing spot");
                }
            }
        }
        // A dish changes hands here, so each spot has two standing places: one reached from the
        // kitchen cats' spots and one from the floor cats' spots.
        if (layout.servingTable) {
            const auto& pass = *layout.servingTable;
            for (size_t s = 0; s < pass.servingList.size(); ++s) {
                const auto& spot = pass.servingList[s];
                const PointJson at{pass.position.x + spot.localPos.x, pass.position.y + spot.localPos.y};
                Reach(At(at, spot.chefPos, fmt::format("the kitchen side of pass spot {}", s + 1)), kitchen,
                      "a kitchen cat's standing spot");
                Reach(At(at, spot.partPos, fmt::format("the floor side of pass spot {}", s + 1)), floor,
                      "a floor cat's standing spot");
            }
        }
    }

    // For the box spots and the hired cat only standing on a waypoint matters, so the waypoints
    // found are dropped and no path is searched.
    void Spots()
    {
        Starts(file.partTimeCatBoxCreateList, "a floor cat's box spot");
        Starts(file.chefCatBoxCreateList, "a kitchen cat's box spot");
        Starts({file.hireCatStanding}, "the hired cat's spot");
        // The camera shows 9.6 units above and below its middle; it starts on its marker, so the
        // marker keeps that much of the map on either side, or the first view would jump.
        constexpr float kHalfScreen = 9.6f;
        // That makes 19.2 units. A map 30 high allows the marker from 9.6 to 20.4; on one lower
        // than 19.2 no height fits, so the marker is reported as well.
        constexpr float kTwoScreens = 2 * kHalfScreen;
        if (file.mapSize < kTwoScreens)
            Error("mapSize {} is lower than the screen", file.mapSize);
        // Lets a marker placed right at a limit pass in spite of float rounding.
        constexpr float kSlack = 1e-3f;
        if (file.camera.y < kHalfScreen - kSlack || file.camera.y > file.mapSize - kHalfScreen + kSlack)
            Error("the camera marker at height {} shows more than the map: it must lie from {} to {}",
                  file.camera.y, kHalfScreen, file.mapSize - kHalfScreen);
    }

    const StageData& row;
    const StageJsonData& layout;
    const StageFileJson& file;
    std::string name;
    std::vector<std::string> errors;
    std::set<std::string> checkedPictures;
    // Empty until BuildBoard fills it; Walkable reads it without a test.
    std::optional<Board> board;
    std::map<std::pair<long, long>, const Block*> byCell;
    bool paths;
};

}  // namespace

// Works only on the records given, so a layout can be checked before it is packaged; only the
// pictures are looked up among the resources.
std::vector<std::string> StageContentCheck::Check(const StageData& row, const StageJsonData& layout,
                                                  const StageFileJson& file, const std::string& name, bool paths)
{
    return StageCheck(row, layout, file, name, paths).Run();
}

std::vector<std::string> StageContentCheck::CheckStage(const StageData& row, bool paths)
{
    const std::string name = fmt::format("stage {}-{}", row.Area, row.Stage);
    auto layout = MapSaverUtility::TryLoadMap(row.Area, row.Stage);
    auto file = MapSaverUtility::TryLoadStageFile(row.Area, row.Stage);
    // Reading errors come first. The cross-check needs both records, but it also runs on records
    // read with field errors, so one fault can show up in both parts.
    std::vector<std::string> errors = layout.errors;
    errors.insert(errors.end(), file.errors.begin(), file.errors.end());
    if (layout.data && file.data) {
        auto found = Check(row, *layout.data, *file.data, name, paths);
        errors.insert(errors.end(), found.begin(), found.end());
    }
    return errors;
}

// Checks in both directions: each row against its files, then the packaged files against the rows,
// which finds a file left behind after its row is gone.
std::vector<std::string> StageContentCheck::CheckAll(const std::vector<StageData>& rows, bool paths)
{
    std::vector<std::string> errors;
    std::set<std::string> named;
    for (const StageData& row : rows) {
        auto found = CheckStage(row, paths);
        errors.insert(errors.end(), found.begin(), found.end());
        named.insert(MapSaverUtility::LayoutName(row.Area, row.Stage));
        named.insert(MapSaverUtility::StageFileName(row.Area, row.Stage));
    }
    // The listed names are compared as whole strings with those built from the rows, so both must
    // be in the same form, folder included.
    for (const std::string& packaged : Resources::List("MapSaveData"))
        if (!named.contains(packaged))
            errors.push_back(fmt::format("{} belongs to no \"Stage\" row", packaged));
    return errors;
}

void StageContentCheck::RegisterWithContentCheck()
{
    // The function given here does its work when the content check calls it, on the tables passed
    // to it then.
    ContentCheck::Register(checkName, [](ContentTables& tables) {
        std::vector<ContentError> errors;
        const ContentTables::Json* rows = tables.Rows("Stage");
        if (rows == nullptr)
            return errors;  // the table check reports a missing or broken table
        // The rows as the game reads them; a row the table check finds wrong is reported there.
        std::vector<StageData> stages;
        for (const auto& row : *rows)
            if (auto stage = JsonRecord::FromJson<StageData>(row, "Stage", false))
                stages.push_back(std::move(*stage));
        // The stage files ship with the game, and their paths are proven by its tests; what a
        // downloaded table can change is how they agree with the rows.
        for (std::string& line : CheckAll(stages, false))
            errors.push_back({"MapSaveData", std::nullopt, "", std::move(line)});
        return errors;
    });
}

}  // namespace tov
