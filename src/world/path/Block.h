#pragma once
#include <cstdint>
#include <memory>

namespace tov {

/// One node of the waypoint graph. A search works on copies, so the board's own nodes never change
/// once the stage is set up.
struct Block {
    float x = 0;
    float y = 0;
    float G = 0;  ///< cost from the start of the current search
    float H = 0;  ///< estimated cost to the destination
    int16_t id = 0;  ///< index of the waypoint in the stage's waypoint list
    bool seat = false;  ///< a standing spot: a path may end on it but never passes through it
    std::shared_ptr<Block> parent;  ///< predecessor in the current search

    Block() = default;
    Block(float x, float y, bool seat, int16_t id) : x(x), y(y), id(id), seat(seat) {}

    float F() const { return G + H; }
    /// A new node with every field copied, the parent included.
    std::shared_ptr<Block> Clone() const { return std::make_shared<Block>(*this); }
};

}  // namespace tov
