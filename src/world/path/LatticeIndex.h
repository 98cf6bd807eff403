#pragma once
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tov {

/// Finds points near a position without scanning them all: each point is filed under its
/// one-unit lattice cell, and a query looks only at the cells its tolerance touches.
class LatticeIndex {
public:
    /// Points that are not finite match nothing and are not filed.
    void Add(float x, float y, int index)
    {
        if (std::isfinite(x) && std::isfinite(y))
            cells[Key(Cell(x), Cell(y))].push_back(index);
    }
    void Clear() { cells.clear(); }

    /// The lowest index filed within `tolerance` of (x, y) that `accept` takes, or -1. The
    /// caller's `accept` makes the exact test.
    template <class Accept>
    int FindFirst(float x, float y, float tolerance, Accept&& accept) const
    {
        int best = -1;
        if (!std::isfinite(x) || !std::isfinite(y))
            return best;
        for (int64_t cx = Cell(x - tolerance); cx <= Cell(x + tolerance); ++cx)
            for (int64_t cy = Cell(y - tolerance); cy <= Cell(y + tolerance); ++cy) {
                const auto found = cells.find(Key(cx, cy));
                if (found == cells.end())
                    continue;
                // Each cell's list is in ascending order, so its first accepted index is its best.
                for (const int index : found->second)
                    if ((best < 0 || index < best) && accept(index)) {
                        best = index;
                        break;
                    }
            }
        return best;
    }

private:
    static int64_t Cell(float v)
    {
        constexpr double kFar = 1e15;  // beyond any stage; keeps the conversion defined
        const double cell = std::floor(double(v));
        return static_cast<int64_t>(cell < -kFar ? -kFar : cell > kFar ? kFar : cell);
    }
    static uint64_t Key(int64_t cx, int64_t cy)
    {
        return (static_cast<uint64_t>(cx) << 32) ^ (static_cast<uint64_t>(cy) & 0xffffffffu);
    }

    std::unordered_map<uint64_t, std::vector<int>> cells;
};

}  // namespace tov
