/*
 * Answers which waypoints exist and which are adjacent, working from positions instead of stored
 * links. A position leads through the cell index to a list entry, whose id then leads through the
 * table to the node, so list and table must hold the same nodes.
 */
#include "world/path/Board.h"
#include <cmath>
#include <utility>

namespace tov {

Board::Board(std::vector<std::shared_ptr<Block>> blockList,
             std::unordered_map<int16_t, std::shared_ptr<Block>> table)
    : blocks(std::move(blockList)), dict(std::move(table))
{
    for (size_t i = 0; i < blocks.size(); ++i)
        cells.Add(blocks[i]->x, blocks[i]->y, static_cast<int>(i));
}

int Board::FindIndex(float x, float y) const
{
    return cells.FindFirst(x, y, kMatchDistance, [&](int i) {
        const Block& b = *blocks[size_t(i)];
        // Each axis is tested on its own, so the match area is a square around the point.
        return std::fabs(b.x - x) <= kMatchDistance && std::fabs(b.y - y) <= kMatchDistance;
    });
}

bool Board::Exists(const Block& block) const { return FindIndex(block.x, block.y) >= 0; }

bool Board::Exists(float x, float y) const { return FindIndex(x, y) >= 0; }

bool Board::Exists(float x, float y, int16_t& id) const
{
    const int index = FindIndex(x, y);
    id = index < 0 ? int16_t(-1) : blocks[size_t(index)]->id;
    return index >= 0;
}

std::shared_ptr<Block> Board::Get(int16_t id) const
{
    const auto found = dict.find(id);
    return found == dict.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Block>> Board::GetAroundBlocks(const Block& block) const
{
    // The order decides which of two equally good steps a search takes, so it is fixed.
    static constexpr int kSteps[8][2] = {{-1, 0}, {0, -1}, {1, 0},  {0, 1},
                                         {1, 1},  {-1, 1}, {1, -1}, {-1, -1}};
    std::vector<std::shared_ptr<Block>> around;
    around.reserve(8);
    // A block at (2, 3) looks at (1, 3) first and (1, 2) last. A diagonal step does not ask for
    // waypoints beside it, and a waypoint off the one-unit spacing is not found.
    for (const auto& step : kSteps) {
        int16_t id = -1;
        if (Exists(block.x + float(step[0]), block.y + float(step[1]), id))
            if (auto node = Get(id))
                around.push_back(std::move(node));
    }
    return around;
}

}  // namespace tov
