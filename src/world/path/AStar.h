#pragma once
#include <memory>
#include <vector>
#include "world/path/Block.h"

namespace tov {

class Board;

/// The path search over a stage's waypoints: A* on an eight-connected lattice of one world unit,
/// with a cap of 400 expanded nodes.
class AStar {
public:
    /// Most nodes one search expands before it gives up and answers the destination alone.
    static constexpr int kMaxExpansions = 400;

    /// The nodes from start to destination (both included), or an empty list when there is no path.
    static std::vector<std::shared_ptr<Block>> Find(const Board& board, const Block& start,
                                                    const Block& dest);

    /// `G` = the parent's `G` plus the squared step; `H` = the Manhattan distance to the destination.
    static void SetCost(Block& block, const Block& dest);
    static float GetSqrMag(const Block& a, const Block& b);
    static float GetManDistance(const Block& a, const Block& b);
};

}  // namespace tov
