/*
 * Numbers the waypoints found under a root and keeps them in parallel lists, so one index serves
 * as node id, list position and cell entry. The static calls go through the singleton: a path
 * request runs the search on the board and turns the resulting nodes back into waypoints by id,
 * while a position lookup asks the cell index. Both depend on Build having run and find nothing
 * after Clear.
 */
#include "world/path/AStarManager.h"
#include <limits>
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "world/path/AStar.h"
#include "world/path/BlockItem.h"

namespace tov {

namespace {
// Two points are one when their squared 3D distance is below this (0.00001 squared, as a float).
constexpr float kSameSquared = 9.9999994e-11f;
constexpr float kSameDistance = 0.00001f;
}  // namespace

Routine AStarManager::Setting(GameObject& wayRoot)
{
    Build(wayRoot);
    co_await NextFrame();
}

Routine AStarManager::Over()
{
    Clear();
    co_return;
}

void AStarManager::Build(GameObject& wayRoot)
{
    root = &wayRoot;
    items.clear();
    std::vector<BlockItem*> found;
    wayRoot.GetComponentsInChildren(found);
    // Ids are int16_t, so at most 32767 waypoints fit, numbered 0 to 32766; without the cut a
    // later index would not fit its id.
    if (found.size() > size_t(std::numeric_limits<int16_t>::max())) {
        Log::Error("A stage holds {} waypoints; only the first {} are used", found.size(),
                   std::numeric_limits<int16_t>::max());
        found.resize(size_t(std::numeric_limits<int16_t>::max()));
    }
    blocks.clear();
    cells.Clear();
    std::unordered_map<int16_t, std::shared_ptr<Block>> table;
    for (size_t i = 0; i < found.size(); ++i) {
        BlockItem& item = *found[i];
        // Init has to come first: it makes a fresh node with id 0 and reads the position that goes
        // into the cell index below.
        item.Init();
        item.block->id = int16_t(i);
        items.emplace_back(&item);
        blocks.push_back(item.block);
        table[item.block->id] = item.block;
        cells.Add(item.blockPosition.x, item.blockPosition.y, int(i));
    }
    // The board keeps its own list, so a search never sees the items' nodes change.
    currentBoard.emplace(blocks, std::move(table));
}

void AStarManager::Clear()
{
    items.clear();
    blocks.clear();
    cells.Clear();
    root = nullptr;
    currentBoard.reset();
}

std::vector<BlockItem*> AStarManager::PathFinding(const BlockItem& start, const BlockItem& end)
{
    const AStarManager& self = Instance();
    if (!self.currentBoard || !start.block || !end.block)
        return {};
    return GetPathList(AStar::Find(*self.currentBoard, *start.block, *end.block));
}

std::vector<BlockItem*> AStarManager::GetPathList(const std::vector<std::shared_ptr<Block>>& path)
{
    std::vector<BlockItem*> out;
    out.reserve(path.size());
    // A waypoint destroyed since the build leaves a null entry in the result, which MovingEntity
    // counts as reached.
    for (const auto& node : path)
        if (node)
            out.push_back(GetBlockItem(*node));
    return out;
}

BlockItem* AStarManager::GetBlockItem(const Block& block)
{
    // Ids are list indices, so the first item with the id is the one at that index.
    const auto& list = Instance().items;
    if (block.id < 0 || size_t(block.id) >= list.size())
        return nullptr;
    BlockItem* item = list[size_t(block.id)].get();
    return item && item->block && item->block->id == block.id ? item : nullptr;
}

BlockItem* AStarManager::GetBlockItem(glm::vec3 position) { return Instance().FindByPosition(position); }

BlockItem* AStarManager::FindByPosition(glm::vec3 position) const
{
    // The cells are asked by x and y alone, so z is settled in the test: a point off by 0.001 in z
    // has a squared distance of 0.000001 and does not match.
    const int index = cells.FindFirst(position.x, position.y, kSameDistance, [&](int i) {
        const BlockItem* item = items[size_t(i)].get();
        if (!item)
            return false;
        const glm::vec3 d = item->blockPosition - position;
        return d.x * d.x + d.y * d.y + d.z * d.z < kSameSquared;
    });
    return index < 0 ? nullptr : items[size_t(index)].get();
}

}  // namespace tov
