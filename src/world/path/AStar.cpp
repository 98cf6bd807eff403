/*
 * Searches for a route across the board's one-unit lattice on private copies of the nodes, leaving
 * the board untouched. Each round closes the current node, prices its neighbours into the open
 * list and takes the next current node from there, until the destination is closed. Parent links
 * then give the route backwards, and it is reversed before it is returned. Ids tell nodes apart
 * during the search, while the check that both ends are on the board goes by position.
 */
#include "world/path/AStar.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include "engine/core/Log.h"
#include "world/path/Board.h"

namespace tov {

namespace {

using Node = std::shared_ptr<Block>;

/// The open list: entries sit in numbered slots and are visited in slot order. A removed entry
/// frees its slot and the next new entry takes the most recently freed one, so ties between equal
/// costs fall the same way every time.
class OpenList {
public:
    bool Empty() const { return byId.empty(); }
    size_t Count() const { return byId.size(); }

    Node* Find(int16_t id)
    {
        const auto found = byId.find(id);
        return found == byId.end() ? nullptr : &*slots[found->second];
    }

    // The id must not be in the list yet, or the older entry could no longer be found by id. If
    // slot 2 and then slot 1 were taken, the next two nodes go to 1, then 2.
    void Add(Node node)
    {
        size_t slot = slots.size();
        if (!freed.empty()) {
            slot = freed.back();
            freed.pop_back();
            slots[slot] = std::move(node);
        } else {
            slots.emplace_back(std::move(node));
        }
        byId[(*slots[slot])->id] = slot;
    }

    /// The destination's entry when it has one, else the strictly lowest F, earliest slot first.
    std::optional<size_t> Choose(int16_t destId) const
    {
        // Once the destination is in the list it is the next pick, even if another entry has a
        // lower F.
        if (const auto found = byId.find(destId); found != byId.end())
            return found->second;
        std::optional<size_t> best;
        for (size_t slot = 0; slot < slots.size(); ++slot)
            if (slots[slot] && (!best || (*slots[slot])->F() < (*slots[*best])->F()))
                best = slot;
        return best;
    }

    Node Take(size_t slot)
    {
        Node node = std::move(*slots[slot]);
        // A moved-from optional still counts as filled, so without the reset Choose would read a
        // null node here.
        slots[slot].reset();
        freed.push_back(slot);
        byId.erase(node->id);
        return node;
    }

private:
    std::vector<std::optional<Node>> slots;
    std::vector<size_t> freed;
    std::unordered_map<int16_t, size_t> byId;
};

}  // namespace

float AStar::GetSqrMag(const Block& a, const Block& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}

float AStar::GetManDistance(const Block& a, const Block& b)
{
    return std::fabs(a.x - b.x) + std::fabs(a.y - b.y);
}

void AStar::SetCost(Block& block, const Block& dest)
{
    // A straight step costs 1 and a diagonal 2, so from (0, 0) to (1, 1) the diagonal and the two
    // straight steps both give G = 2.
    block.G = block.parent->G + GetSqrMag(*block.parent, block);
    block.H = GetManDistance(block, dest);
}

std::vector<Node> AStar::Find(const Board& board, const Block& start, const Block& dest)
{
    if (!board.Exists(start) || !board.Exists(dest)) {
        Log::Warning("Not Exist Node Start Or Dest");
        return {};
    }
    Node current = start.Clone();
    current->parent = nullptr;
    current->G = current->H = 0;
    if (start.id == dest.id)
        return {current, dest.Clone()};

    OpenList open;
    std::unordered_map<int16_t, Node> closed;
    for (int taken = 1;; ++taken) {
        closed[current->id] = current;
        if (current->id == dest.id)
            break;
        // The destination test comes first, so the 401st node taken may still complete a path;
        // otherwise the answer is one node and the walker heads straight for it.
        if (taken > kMaxExpansions) {
            Node alone = dest.Clone();
            alone->parent = nullptr;
            closed[dest.id] = alone;
            Log::Warning("너무 많은 반복문이 일어남.");
            break;
        }
        for (const Node& around : board.GetAroundBlocks(*current)) {
            if ((around->seat && around->id != dest.id) || closed.contains(around->id))
                continue;
            Node step = around->Clone();
            step->parent = current;
            SetCost(*step, dest);
            // A cheaper copy takes over the slot of the old one, so its place among ties stays the
            // same.
            if (Node* entry = open.Find(step->id)) {
                if (step->G < (*entry)->G)
                    *entry = std::move(step);
            } else {
                open.Add(std::move(step));
            }
        }
        const std::optional<size_t> next = open.Choose(dest.id);
        if (!next) {
            Log::Error("The path search found no open waypoint left to take before reaching id {}", dest.id);
            Log::Debug(" ??? id : {0}, openList Count : {1}, CurX : {2}, CurY : {3}", -100, open.Count(),
                       current->x, current->y);
            return {};
        }
        current = open.Take(*next);
    }

    std::vector<Node> path;
    for (Node node = closed[dest.id]; node; node = node->parent)
        path.push_back(node);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace tov
