#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>
#include "world/path/Block.h"
#include "world/path/LatticeIndex.h"

namespace tov {

/// The waypoint graph of one stage: its nodes in waypoint order, a table from id to node, and an
/// index of the nodes by lattice cell so that a position is found without scanning the list.
class Board {
public:
    /// Two positions match when both |dx| and |dy| are at most this.
    static constexpr float kMatchDistance = 0.0001f;

    Board() = default;
    Board(std::vector<std::shared_ptr<Block>> blocks,
          std::unordered_map<int16_t, std::shared_ptr<Block>> dict);

    bool Exists(const Block& block) const;
    bool Exists(float x, float y) const;
    /// Also gives the id of the matching node (the first in list order), or -1 when none matches.
    bool Exists(float x, float y, int16_t& id) const;
    /// The existing neighbours of a node: left, down, right, up, then up-right, up-left, down-right,
    /// down-left. Diagonals count whatever stands beside them.
    std::vector<std::shared_ptr<Block>> GetAroundBlocks(const Block& block) const;
    /// The board's node of an id, or null.
    std::shared_ptr<Block> Get(int16_t id) const;

    const std::vector<std::shared_ptr<Block>>& blockList() const { return blocks; }
    const std::unordered_map<int16_t, std::shared_ptr<Block>>& blockDict() const { return dict; }

private:
    /// The index in `blocks` of the first node that matches the position, or -1.
    int FindIndex(float x, float y) const;

    std::vector<std::shared_ptr<Block>> blocks;
    std::unordered_map<int16_t, std::shared_ptr<Block>> dict;
    LatticeIndex cells;
};

}  // namespace tov
